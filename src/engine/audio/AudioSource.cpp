/*
 * Keeps at most one main voice, which `Play` replaces and the other controls act on. The voice
 * itself is timed by `Playback`, and the component is named as its owner.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Playback.h"
#include "engine/content/Schema.h"
#include "engine/core/Maths.h"

namespace engine {

void AudioSource::Describe(Schema<AudioSource>& schema) {
  schema.Field("clip", &AudioSource::_clip);
  schema.Field("volume", &AudioSource::_volume);
  schema.Field("loop", &AudioSource::_loop);
  schema.Action("Play", &AudioSource::Play);
  schema.Action("Stop", &AudioSource::Stop);
}

void AudioSource::SetVolume(float volume) {
  // The stored volume is also what later plays start with.
  _volume = Clamp01(volume);
  if (_voice) {
    _voice->SetVolume(_volume);
  }
}

void AudioSource::Play() {
  // Without this the old voice would sound on, out of reach once `_voice` is replaced.
  Stop();
  if (_clip) {
    _voice = Playback::Start(_clip, {.volume = _volume, .loop = _loop, .owner = this});
  }
}

void AudioSource::Pause() {
  if (_voice) {
    _voice->SetPaused(true);
  }
}

void AudioSource::Resume() {
  if (_voice) {
    _voice->SetPaused(false);
  }
}

void AudioSource::Stop() {
  if (_voice) {
    _voice->Stop();
  }
}

bool AudioSource::IsPlaying() const {
  return _voice && _voice->IsPlaying();
}

void AudioSource::PlayOnce(const Ref<AudioClip>& clip) {
  if (clip) {
    // The voice is not kept, so `Stop`, `Pause` and `SetVolume` do not affect it.
    Playback::Start(clip, {.volume = _volume, .owner = this});
  }
}

}  // namespace engine
