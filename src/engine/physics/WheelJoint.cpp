/*
 * Finds the two bodies that a wheel joint connects, fixes the wheel's place of rest, and enters
 * the joint in the simulation while it is enabled.
 */
#include "engine/physics/WheelJoint.h"

#include "engine/content/Schema.h"
#include "engine/core/GameObject.h"
#include "engine/physics/simulation/SimulatedBody.h"
#include "engine/physics/simulation/Simulation.h"

namespace engine {

void WheelJoint::Describe(Schema<WheelJoint>& schema) {
  schema.Field("frequency", &WheelJoint::_frequency);
  schema.Field("dampingRatio", &WheelJoint::_dampingRatio);
  schema.Field("travel", &WheelJoint::_travel);
  schema.Field("motorOn", &WheelJoint::_motorOn);
  schema.Copied(&WheelJoint::_motor);
  schema.Copied(&WheelJoint::_anchor);
}

Ref<RigidBody> WheelJoint::Wheel() const {
  return Owner().Find<RigidBody>();
}

Ref<RigidBody> WheelJoint::Chassis() const {
  const Ref<GameObject> parent = Owner().Parent();
  // Starts at the parent, so that the wheel's own body is not taken for the chassis.
  return parent ? parent->FindInParents<RigidBody>() : nullptr;
}

void WheelJoint::WhenCreated() {
  if (!Wheel() || !Chassis()) {
    throw ContentError(Owner().Path() + ": a WheelJoint needs a RigidBody beside it and one above");
  }
  // Taken once, so that bouncing on the spring does not shift the rest.
  if (!_anchor) {
    _anchor = SimulatedBody::PathWithin(Owner(), Chassis()->Owner()).origin;
  }
}

void WheelJoint::WhenEnabled() {
  // Without an anchor `WhenCreated` has not got through.
  if (_anchor) {
    Simulation::Current().Add(*this);
  }
}

void WheelJoint::WhenDisabled() {
  Simulation::Current().Remove(*this);
}

}  // namespace engine
