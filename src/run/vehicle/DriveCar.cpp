/*
 * Drives the wheel joints from a table of speeds built at the start, and picks the entry by a step
 * number that callers raise and lower. Each physics step also pushes a strongly tilted body back
 * towards level. The finish works differently: it writes the body's velocity itself, step by step,
 * and then freezes body and wheels. WhenStarted uses the body that WhenEnabled finds, so the
 * lookup has to come first.
 */
#include "run/vehicle/DriveCar.h"

#include <cmath>

#include "engine/content/Schema.h"
#include "run/camera/CommonCamera.h"
#include "run/effects/SoundController.h"
#include "run/hub/GameState.h"
#include "run/vehicle/Jump.h"
#include "run/vehicle/SpeedUp.h"

namespace {

/// The share of the content's speeds that is driven.
constexpr float kSpeedScale = 0.9F;
constexpr float kWheelRadius = 0.36F;

void Halt(RigidBody& body) {
  body.SetVelocity({0, 0});
  body.SetAngularVelocity(0);
}

// With a physics step of 0.02 seconds, 1.5 seconds make 75 steps.
int StepsIn(float seconds) {
  return RoundToInt(seconds / Time::kPhysicsStep);
}

}  // namespace

void DriveCar::Describe(Schema<DriveCar>& schema) {
  schema.Field("_stabilizationTorque", &DriveCar::_stabilizationTorque);
  schema.Field("_maxTiltAngle", &DriveCar::_maxTiltAngle);
  schema.Field("_rigidbodyWheels", &DriveCar::_rigidbodyWheels);
  schema.Field("_maxSpeed", &DriveCar::_maxSpeed);
  schema.Field("_speed", &DriveCar::_speed);
  schema.Field("_centerMass", &DriveCar::_centerMass);
  schema.Action("SpeedsUp", &DriveCar::SpeedsUp);
  schema.Action("SpeedsDown", &DriveCar::SpeedsDown);
  schema.Action("SetSpeed", &DriveCar::SetSpeed);
}

void DriveCar::DriveWheels(float speed, float maxTorque) const {
  for (const Ref<WheelJoint>& wheel : _rigidbodyWheels) {
    // The joint's motor turns the other way round, so the sign flips here and callers can treat
    // positive as rightwards.
    wheel->SetMotor({.speed = -speed, .maxTorque = maxTorque});
  }
}

Task<> DriveCar::FinishAsync(Ref<FinishSettings> settings, CancellationToken token) {
  PreventBoosts();
  // PreventBoosts stops only the jumps. Without this, a pedal change would overwrite the motor
  // speeds that RollAt sets.
  Owner().Find<SpeedUp>()->Stop = true;

  const float speed = settings->CarFinishSpeed;
  for (int step = 0; step < StepsIn(settings->CarFinishSpeedDuration); ++step) {
    RollAt(speed);
    co_await Yield(Phase::BeforePhysicsStep, token);
  }
  // The speed is gone after one second, however long the braking lasts.
  for (int step = 0; step < StepsIn(settings->CarFinishStopDuration); ++step) {
    // From a speed of 10, half a second of braking leaves 5. If the braking lasts less than a
    // second, FreezeInPlace takes away the rest at once.
    RollAt(Lerp(speed, 0.0F, static_cast<float>(step) * Time::kPhysicsStep));
    co_await Yield(Phase::BeforePhysicsStep, token);
  }

  Owner().Find<SoundController>()->StopSound();
  FreezeInPlace();
}

void DriveCar::WhenStarted() {
  Owner().SetLocalScale(AllServices::Single<IContentProvider>()->GetWorldConfig()->CarScale);
  // Both speeds are scaled before the table is built from one of them. The cast drops the
  // fraction, so 1005 becomes 904.
  _maxSpeed = static_cast<int>(static_cast<float>(_maxSpeed) * kSpeedScale);
  _speed *= kSpeedScale;
  _rb->SetCentreOfMass(_centerMass->LocalPosition());
  _rb->SetInterpolated(true);
  for (int step = 0; step < MaxSpeedLevels; ++step) {
    // The increment is not scaled: a content speed of 1000 gives 900 at step 0 and 1900 at step
    // 10.
    _speeds.at(step) = _speed + static_cast<float>(step) * SpeedIncrement;
  }
  SetSpeed(_number);
}

void DriveCar::WhenEnabled() {
  _rb = Owner().Find<RigidBody>();
  GameState::Instance->OnAllItemsCollected.Subscribe(this, &DriveCar::PreventBoosts);
  GameState::OnDebugPauseToggled->Subscribe(this, &DriveCar::HandleDebugPause);
}

void DriveCar::WhenDisabled() {
  if (GameState::Instance) {
    GameState::Instance->OnAllItemsCollected.Unsubscribe(this);
  }
  GameState::OnDebugPauseToggled->Unsubscribe(this);
}

void DriveCar::PreventBoosts() const {
  Owner().Find<Jump>()->Stop = true;
}

void DriveCar::HandleDebugPause(bool paused) const {
  if (paused) {
    FreezeInPlace();
  } else {
    // Only the step's motor speed comes back. The body's velocity from before the pause is not
    // kept.
    SetSpeed(_number);
  }
}

void DriveCar::FreezeInPlace() const {
  Halt(*_rb);
  for (const Ref<WheelJoint>& wheel : _rigidbodyWheels) {
    // Keeping the torque limit lets a motor at zero speed hold its wheel like a brake.
    wheel->SetMotor({.speed = 0, .maxTorque = wheel->GetMotor().maxTorque});
    Halt(*wheel->Wheel());
  }
}

void DriveCar::Stabilize() const {
  // Righting waits until the gravity scale is 1, which Triger sets on touching the ground.
  if (!Approximately(_rb->GravityScale(), 1) || CommonCamera::CarTrick) {
    return;
  }
  const float tilt = Owner().Angle();
  if (std::abs(tilt) > _maxTiltAngle) {
    // The torque opposes the tilt and grows with it: at 60 degrees, a strength of 200 and a step
    // of 0.02 seconds, it is -240.
    _rb->AddTorque(_stabilizationTorque * -tilt * Time::kPhysicsStep);
  }
}

void DriveCar::RollAt(float speed) const {
  // The vertical part is kept, so the vehicle still falls and follows the road.
  _rb->SetVelocity({speed, _rb->Velocity().y});
  // Units a second over the radius give radians a second: 3.6 / 0.36 is 10, or about 573 degrees.
  DriveWheels(speed / kWheelRadius * kDegreesPerRadian, MaxMotorTorque);
  for (const Ref<WheelJoint>& wheel : _rigidbodyWheels) {
    wheel->SetMotorOn(true);
  }
}
