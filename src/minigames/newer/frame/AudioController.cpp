/*
 * Plays a mini-game's interface sounds through SoundEventPlayer. On waking, the component
 * registers itself as Instance and measures the wrong sound once; PlayWrong then turns further
 * calls away for that long, while the other sounds have no such gate.
 */
#include "minigames/newer/frame/AudioController.h"

#include "engine/audio/SoundEvent.h"
#include "engine/audio/SoundEventPlayer.h"
#include "engine/content/Schema.h"

namespace Gameplay::Mission {

void AudioController::Describe(Schema<AudioController>& schema) {
  schema.Field("_appear", &AudioController::_appear);
  schema.Field("_wrong", &AudioController::_wrong);
  schema.Field("_click", &AudioController::_click);
  // Their former names.
  schema.Field("_appearEvent", &AudioController::_appear);
  schema.Field("_wrongEvent", &AudioController::_wrong);
  schema.Field("_clickEvent", &AudioController::_click);
  schema.Action("PlayShot", &AudioController::PlayShot);
}

void AudioController::WhenAwake() {
  Instance = this;
  _wrongTime = _wrong ? _wrong->Length() : 0;
}

void AudioController::PlayShot(const Ref<SoundEvent>& sound) {
  SoundEventPlayer::PlayInterface(sound);
}

void AudioController::PlayShotDelay(const Ref<SoundEvent>& sound, float delay) {
  SoundEventPlayer::PlayInterface(sound, delay);
}

void AudioController::PlayAppear() const {
  PlayShot(_appear);
}

void AudioController::PlayClick() const {
  PlayShot(_click);
}

Routine AudioController::PlayWrong() {
  if (!_wrong || _wrongIsPlay) {
    co_return;
  }
  // Set before the wait, so a call that comes during it leaves at the check above instead of
  // starting the sound again.
  _wrongIsPlay = true;
  PlayShot(_wrong);
  co_await Delay(_wrongTime);
  _wrongIsPlay = false;
}

}  // namespace Gameplay::Mission
