/*
 * Answers the jump signal with an upward force on the listed bodies, and keeps the airborne state
 * that Triger also sets from ground contacts. That state blocks a second jump, and while no loop
 * is being ridden it enables the levelling and the damping of high climbs. WhenStarted builds the
 * force table from the content's base force.
 */
#include "run/vehicle/Jump.h"

#include "engine/content/Schema.h"
#include "run/controls/JumpController.h"
#include "run/driver/EmotionAnimations.h"
#include "run/effects/SoundController.h"
#include "run/vehicle/DriveCar.h"

namespace {

constexpr int kForceSteps = 11;
constexpr float kForceIncrement = 50;
/// The share of its upward speed that a vehicle too high keeps in each frame.
constexpr float kClimbDamping = 0.9F;
/// The share of its tilt that a vehicle loses in a second.
constexpr float kAlignmentRate = 2;

}  // namespace

void Jump::Describe(Schema<Jump>& schema) {
  schema.Field("StopJump", &Jump::StopJump);
  schema.Field("_forceJump", &Jump::_forceJump);
  schema.Field("_rigidbody", &Jump::_rigidbody);
  schema.Field("_maxJump", &Jump::_maxJump);
  schema.Action("JumpUp", &Jump::JumpUp);
  schema.Action("JumpDown", &Jump::JumpDown);
  schema.Action("SetForceJump", &Jump::SetForceJump);
  schema.Action("Alignment", &Jump::Alignment);
  schema.Action("PlayLanding", &Jump::PlayLanding);
}

void Jump::JumpS() {
  if (StopJump > 0 || _jump || Stop) {
    return;
  }
  // The state is set before the force is applied, so another signal before the landing is refused
  // above.
  SetJumping(true);
  if (!_driveCar) {
    return;
  }
  EmotionAnimations::Request(Emotion::kFun);
  _soundController->PlayJumpSound();
  for (const Ref<RigidBody>& body : _rigidbody) {
    body->AddForce({0, _forceJump});
  }
}

void Jump::SetJumping(bool jumping) {
  // Wheels leave the ground one by one and each reports it. Only the first report sets the time,
  // so the airtime counts from the first take-off.
  if (jumping && !_jump) {
    _airborneStartTime = Time::Now();
  }
  _jump = jumping;
}

void Jump::SetForceJump(int step) {
  // The table is empty until WhenStarted; before that a step changes the number but not the force.
  if (!_forcesJump.empty()) {
    _forceJump = _forcesJump.at(Clamp(step, 0, kForceSteps - 1));
  }
}

void Jump::Alignment() const {
  if (IsFlying()) {
    // With a frame of 0.02 seconds the share is 0.04, so a tilt of 30 degrees becomes 28.8.
    Owner().SetAngle(LerpAngle(Owner().Angle(), 0, kAlignmentRate * Time::Delta()));
  }
}

void Jump::PlayLanding() const {
  _soundController->PlayLandingSound();
}

void Jump::WhenStarted() {
  for (int step = 0; step < kForceSteps; ++step) {
    // A base force of 300 gives 300, 350 and so on up to 800.
    _forcesJump.push_back(_forceJump + static_cast<float>(step) * kForceIncrement);
  }
  _driveCar = Owner().Find<DriveCar>();
  _soundController = Owner().Find<SoundController>();
}

void Jump::WhenEnabled() {
  JumpController::Instance->OnJump.Subscribe(this, &Jump::JumpS);
}

void Jump::WhenDisabled() {
  if (JumpController::Instance) {
    JumpController::Instance->OnJump.Unsubscribe(this);
  }
}

void Jump::EachFrame() {
  if (StopJump > 0) {
    StopJump -= Time::Delta();
  }
  if (IsClimbingTooHigh()) {
    for (const Ref<RigidBody>& body : _rigidbody) {
      body->SetVelocity(body->Velocity() * Vec2(1, kClimbDamping));
    }
  }
}

bool Jump::IsClimbingTooHigh() const {
  // The first body alone decides, though EachFrame damps them all. An empty list would throw here.
  return _driveCar && IsFlying() && Owner().Position().y > _maxJump &&
         _rigidbody.at(0)->Velocity().y > 0;
}
