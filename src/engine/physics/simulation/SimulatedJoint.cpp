/*
 * Makes the native joint between chassis and wheel, and makes it anew when either body or the
 * scaled anchor changes. The motor is set on each `Fit` without a rebuild. Both bodies are held
 * until the joint is gone, because Box2D destroys a body's joints along with it and `_native`
 * would dangle.
 */
#include "engine/physics/simulation/SimulatedJoint.h"

#include <box2d/b2_body.h>
#include <box2d/b2_wheel_joint.h>
#include <box2d/b2_world.h>

#include "engine/core/Maths.h"
#include "engine/physics/simulation/SimulatedBody.h"

namespace engine {

void SimulatedJoint::Fit(std::shared_ptr<SimulatedBody> chassis,
                         std::shared_ptr<SimulatedBody> wheel) {
  if (!chassis || !wheel) {
    Unbuild();
    return;
  }
  constexpr float kTolerance = 1e-3F;
  // On a chassis at scale 1.5 an anchor 2 units out lands at 3, so a change of scale leads to a
  // rebuild.
  const Vec2 anchor = chassis->Stretch().Point(_source->_anchor.value_or(Vec2()));
  if (chassis != _chassis || wheel != _wheel || glm::distance(anchor, _anchor) > kTolerance) {
    Unbuild();
    _chassis = std::move(chassis);
    _wheel = std::move(wheel);
    _anchor = anchor;
    Build();
  }
  _native->EnableMotor(_source->IsMotorOn());
  _native->SetMotorSpeed(_source->GetMotor().speed * kRadiansPerDegree);
  _native->SetMaxMotorTorque(_source->GetMotor().maxTorque);
}

void SimulatedJoint::Build() {
  b2WheelJointDef definition;
  definition.bodyA = &_chassis->Native();
  definition.bodyB = &_wheel->Native();
  definition.localAnchorA = {_anchor.x, _anchor.y};
  // The wheel slides along the chassis' own up axis, by `_travel` to either side of the anchor.
  definition.localAxisA = {0, 1};
  definition.enableLimit = true;
  definition.lowerTranslation = -_source->_travel;
  definition.upperTranslation = _source->_travel;
  // Works from the masses that both bodies have at this moment.
  b2LinearStiffness(definition.stiffness, definition.damping, _source->_frequency,
                    _source->_dampingRatio, definition.bodyA, definition.bodyB);
  _native = static_cast<b2WheelJoint*>(definition.bodyA->GetWorld()->CreateJoint(&definition));
}

void SimulatedJoint::Unbuild() {
  if (_native != nullptr) {
    _chassis->Native().GetWorld()->DestroyJoint(std::exchange(_native, nullptr));
  }
  _chassis.reset();
  _wheel.reset();
}

}  // namespace engine
