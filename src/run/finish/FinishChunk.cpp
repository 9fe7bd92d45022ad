/*
 * Links two trigger zones of the track's last piece to what they set off: one starts the
 * `FinishSequence` and later silences the beehive, the other plays the confetti with its sound.
 * The subscriptions last while the chunk is enabled.
 */
#include "run/finish/FinishChunk.h"

#include "engine/audio/SoundEventPlayer.h"
#include "engine/content/Schema.h"
#include "engine/graphics/ParticleSystem.h"
#include "run/finish/FinishSequence.h"

namespace Kelvora::Trekko::GameplayScene {

void FinishChunk::Describe(Schema<FinishChunk>& schema) {
  // Brings in what the base class describes, besides the fields below.
  schema.Base<Chunk>();
  schema.Field("_finishTrigger", &FinishChunk::_finishTrigger);
  schema.Field("_confettiTrigger", &FinishChunk::_confettiTrigger);
  schema.Field("_focusObject", &FinishChunk::_focusObject);
  schema.Field("_confetti", &FinishChunk::_confetti);
  schema.Field("_confettiSound", &FinishChunk::_confettiSound);
  schema.Field("_beehive", &FinishChunk::_beehive);
  schema.Field("_beehiveSoundMuteDelay", &FinishChunk::_beehiveSoundMuteDelay);
}

void FinishChunk::WhenEnabled() {
  // Enabling the chunk again restores this subscription, which `Finish` gives up after the first
  // hit.
  _finishTrigger->OnDetected.Subscribe(this, &FinishChunk::Finish);
  _confettiTrigger->OnDetected.Subscribe(this, &FinishChunk::PlayConfetti);
}

void FinishChunk::WhenDisabled() {
  _finishTrigger->OnDetected.Unsubscribe(this);
  _confettiTrigger->OnDetected.Unsubscribe(this);
}

Routine FinishChunk::Finish() {
  // A vehicle that bounces back into the trigger finishes only once.
  _finishTrigger->OnDetected.Unsubscribe(this);
  // Returns as soon as the sequence is under way, so the delay below counts from the crossing of
  // the line and not from the end of the celebration.
  AllServices::Single<FinishSequence>()->Finish(_focusObject);
  co_await Delay(_beehiveSoundMuteDelay);
  StopBeehiveSounds();
}

void FinishChunk::StopBeehiveSounds() const {
  if (_beehive) {
    SoundEventPlayer::StopAllAt(*_beehive);
  }
}

// Stays subscribed after the first hit, so each further entry plays the confetti again.
void FinishChunk::PlayConfetti() const {
  SoundEventPlayer::PlayAt(_confettiSound, Owner());
  _confetti->Play();
}

}  // namespace Kelvora::Trekko::GameplayScene
