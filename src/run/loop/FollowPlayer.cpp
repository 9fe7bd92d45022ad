/*
 * Reacts only while `CarTrick` is set, first through the `WhenPassed` hook and then by turning the
 * camera back. `EndLoop` clears that shared flag, so a second collider of the vehicle does nothing
 * more.
 */
#include "run/loop/FollowPlayer.h"

#include "engine/content/Schema.h"
#include "engine/physics/Collider.h"
#include "run/camera/CommonCamera.h"
#include "run/camera/IFollowingCamera.h"

void FollowPlayer::Describe(Schema<FollowPlayer>& schema) {
  schema.Field("_playerFollowTime", &FollowPlayer::_playerFollowTime);
}

void FollowPlayer::WhenTriggerEntered(Collider& other) {
  if (other.HasTag("Player") && *CommonCamera::CarTrick) {
    WhenPassed();
    AllServices::Single<IFollowingCamera>()->ShowPlayer(_playerFollowTime);
  }
}

void EndLoop::WhenPassed() {
  CommonCamera::CarTrick = false;
}
