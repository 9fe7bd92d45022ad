/*
 * Opens the loop for a vehicle whose `CanLoop` holds: its collider is switched on, the shared
 * `CarTrick` flag is set and the camera turns to the loop. The sound has a trigger of its own and
 * plays only if the flag is set by then.
 */
#include "run/loop/OnLoop.h"

#include "engine/audio/SoundEventPlayer.h"
#include "engine/content/Schema.h"
#include "engine/physics/Collider.h"
#include "run/camera/CommonCamera.h"
#include "run/camera/IFollowingCamera.h"
#include "run/finish/PlayerTrigger.h"
#include "run/vehicle/DriveCar.h"
#include "services/sounds/SoundReadyService.h"

namespace {

constexpr float kCameraSeconds = 1;

}  // namespace

void OnLoop::Describe(Schema<OnLoop>& schema) {
  schema.Field("_objectForShow", &OnLoop::_objectForShow);
  schema.Field("_collider2D", &OnLoop::_collider2D);
  schema.Field("_trigger", &OnLoop::_trigger);
  schema.Field("_triggerForSound", &OnLoop::_triggerForSound);
  schema.Field("_loopSound", &OnLoop::_loopSound);
}

void OnLoop::WhenEnabled() {
  _triggerForSound->OnDetected.Subscribe(this, &OnLoop::PlayBoostSound);
}

void OnLoop::WhenDisabled() {
  _triggerForSound->OnDetected.Unsubscribe(this);
}

void OnLoop::WhenTriggerEntered(Collider& other) {
  const Ref<DriveCar> car = other.Owner().Find<DriveCar>();
  // Whatever has no `DriveCar` on the collider's own object is ignored too.
  if (!car || !car->CanLoop()) {
    return;
  }
  _collider2D->SetEnabled(true);
  ShowTrick();
  if (_trigger) {
    _trigger->SetEnabled(true);
  }
}

void OnLoop::ShowTrick() const {
  CommonCamera::CarTrick = true;
  AllServices::Single<IFollowingCamera>()->ShowObject(_objectForShow, kCameraSeconds, true);
}

void OnLoop::PlayBoostSound() {
  // Unsubscribing first limits this to one detection for each time the component is enabled,
  // whether or not the sound then plays.
  _triggerForSound->OnDetected.Unsubscribe(this);
  if (*CommonCamera::CarTrick && SoundReadyService::IsReady()) {
    SoundEventPlayer::PlayAt(_loopSound, Owner());
  }
}
