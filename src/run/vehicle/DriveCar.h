#pragma once

#include <array>
#include <vector>

#include "engine/Scripting.h"
#include "engine/physics/WheelJoint.h"
#include "run/hub/FinishSettings.h"
#include "services/vehicles/TransportSkin.h"

/// Keeps the vehicle rolling and upright, and brings it to a halt at the finish. Speeds are degrees
/// that the wheels turn in a second.
class DriveCar : public Component, public IDrivenVehicle {
 public:
  static constexpr int MaxSpeedLevels = 11;
  static constexpr float SpeedIncrement = 100;
  static constexpr float MaxMotorTorque = 9000;
  /// Units a second, upwards.
  static constexpr float MaxVelocityForLoop = 2;

  static void Describe(Schema<DriveCar>& schema);

  /// The speed step. It has no bounds; beyond the table it means the nearest end.
  int Number() const { return _number; }
  const std::array<float, MaxSpeedLevels>& Speeds() const { return _speeds; }
  float SpeedAt(int step) const { return Speeds().at(Clamp(step, 0, MaxSpeedLevels - 1)); }
  /// What the pedal adds.
  int MaxSpeed() const { return _maxSpeed; }
  bool CanLoop() const { return _rb->Velocity().y < MaxVelocityForLoop; }

  void SpeedsUp() { SetSpeed(++_number); }
  void SpeedsDown() { SetSpeed(--_number); }
  /// Drives at that step's speed, and leaves `Number` as it is.
  void SetSpeed(int step) const { DriveWheels(SpeedAt(step), MaxMotorTorque); }
  /// A positive speed drives to the right.
  void DriveWheels(float speed, float maxTorque) const;

  /// Takes the controls away, rolls on, brakes and stands. Cancelled, it restores nothing.
  Task<> FinishAsync(Ref<FinishSettings> settings, CancellationToken token);

 protected:
  void WhenStarted() override;
  void WhenEnabled() override;
  void WhenDisabled() override;
  void EachPhysicsStep() override { Stabilize(); }

 private:
  void PreventBoosts() const;
  void HandleDebugPause(bool paused) const;
  void FreezeInPlace() const;
  void Stabilize() const;
  /// Units a second, for the body and the wheels alike.
  void RollAt(float speed) const;

  float _stabilizationTorque = 200;
  /// Degrees.
  float _maxTiltAngle = 45;
  std::vector<Ref<WheelJoint>> _rigidbodyWheels;
  int _maxSpeed = 0;
  float _speed = 0;
  Ref<GameObject> _centerMass;
  std::array<float, MaxSpeedLevels> _speeds{};
  int _number = 0;
  Ref<RigidBody> _rb;
};
