/*
 * Passes a component's sound to the `SoundEventPlayer`, with its own object as the place. The
 * frame of the last play is kept, so that being switched on and asked to play in the same frame
 * sounds once.
 */
#include "engine/audio/SoundTrigger.h"

#include "engine/audio/SoundEventPlayer.h"
#include "engine/content/Schema.h"
#include "engine/core/Time.h"

namespace engine {

void SoundTrigger::Describe(Schema<SoundTrigger>& schema) {
  schema.Field("sound", &SoundTrigger::_sound);
  schema.Shorthand("sound");
  schema.Action("Play", &SoundTrigger::Play);
  schema.Action("Stop", &SoundTrigger::Stop);
}

void SoundTrigger::Play() {
  if (_playedInFrame != Time::Frame()) {
    _playedInFrame = Time::Frame();
    SoundEventPlayer::PlayAt(_sound, Owner());
  }
}

void SoundTrigger::Stop() {
  // Lets a `Play` later in the same frame sound again.
  _playedInFrame.reset();
  SoundEventPlayer::StopAt(_sound, Owner());
}

void SoundTrigger::WhenDisabled() {
  // Other sounds are left to play out.
  if (_sound && _sound->IsLoop()) {
    Stop();
  }
}

}  // namespace engine
