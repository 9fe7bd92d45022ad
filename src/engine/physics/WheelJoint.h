#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/physics/RigidBody.h"

namespace engine {

struct Motor {
  float speed = 0;  ///< Anticlockwise degrees per second: a negative speed drives to the right.
  float maxTorque = 10000;
};

/// Hangs the body of its object, a wheel, on a spring under the nearest body above it. The wheel
/// rests where it stood at first, and that place follows the chassis' scale.
class WheelJoint : public Component {
 public:
  static void Describe(Schema<WheelJoint>& schema);

  Motor GetMotor() const { return _motor; }
  void SetMotor(Motor motor) { _motor = motor; }

  /// With its motor off the wheel rolls freely.
  bool IsMotorOn() const { return _motorOn; }
  void SetMotorOn(bool on) { _motorOn = on; }

  Ref<RigidBody> Wheel() const;
  Ref<RigidBody> Chassis() const;

 protected:
  void WhenCreated() override;
  void WhenEnabled() override;
  void WhenDisabled() override;

 private:
  friend class SimulatedJoint;

  float _frequency = 9;
  float _dampingRatio = 1;
  float _travel = 0.15F;
  bool _motorOn = true;
  Motor _motor;
  std::optional<Vec2> _anchor;  ///< In the chassis' space.
};

}  // namespace engine
