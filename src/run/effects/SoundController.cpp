/*
 * Runs the idle engine sound for as long as the component is enabled, and adds or removes the
 * acceleration sound whenever the `Accelerator` signals a change. Sounds are started and stopped
 * at the component's own object, so a stop has to name the same object as the start.
 */
#include "run/effects/SoundController.h"

#include "engine/audio/SoundEventPlayer.h"
#include "engine/content/Schema.h"
#include "run/controls/Accelerator.h"
#include "services/sounds/SoundReadyService.h"

void SoundController::Describe(Schema<SoundController>& schema) {
  schema.Field("_jumpSound", &SoundController::_jumpSound);
  schema.Field("_landingSound", &SoundController::_landingSound);
  schema.Field("_idleEngineSound", &SoundController::_idleEngineSound);
  schema.Field("_accelerationEngineSound", &SoundController::_accelerationEngineSound);
}

void SoundController::UpSpeedSound(bool up) const {
  if (up) {
    Play(_accelerationEngineSound);
  } else {
    // The idle sound was never paused, so nothing has to be restarted here.
    SoundEventPlayer::StopAt(_accelerationEngineSound, Owner());
  }
}

// Jump and landing sounds are left to play out.
void SoundController::StopSound() const {
  SoundEventPlayer::StopAt(_idleEngineSound, Owner());
  SoundEventPlayer::StopAt(_accelerationEngineSound, Owner());
}

void SoundController::WhenEnabled() {
  Play(_idleEngineSound);
  Accelerator::Instance->OnSpeedSound.Subscribe(this, &SoundController::UpSpeedSound);
}

void SoundController::WhenDisabled() {
  StopSound();
  // The accelerator may already be gone when this component is disabled, for instance while a
  // scene ends.
  if (Accelerator::Instance) {
    Accelerator::Instance->OnSpeedSound.Unsubscribe(this);
  }
}

void SoundController::Play(const Ref<SoundEvent>& sound) const {
  // A sound requested too early is dropped, and the idle engine is not tried again until the next
  // enabling.
  if (SoundReadyService::IsReady()) {
    SoundEventPlayer::PlayAt(sound, Owner());
  }
}
