/*
 * Keeps a body in the simulation for as long as it is enabled, and describes its settings to
 * content. Velocity, force and torque are left out of the schema, being state of the running game.
 */
#include "engine/physics/RigidBody.h"

#include "engine/content/Schema.h"
#include "engine/physics/simulation/Simulation.h"

namespace engine {

void RigidBody::Describe(Schema<RigidBody>& schema) {
  schema.Field("kind", &RigidBody::_kind);
  schema.Field("mass", &RigidBody::_mass);
  schema.Field("inertia", &RigidBody::_inertia);
  schema.Field("centreOfMass", &RigidBody::_centreOfMass);
  schema.Field("gravityScale", &RigidBody::_gravityScale);
  schema.Field("linearDamping", &RigidBody::_linearDamping);
  schema.Field("angularDamping", &RigidBody::_angularDamping);
  schema.Field("interpolated", &RigidBody::_interpolated);
  schema.Shorthand("kind");
  schema.Check([](const RigidBody& body) {
    // An unset inertia counts as 1 here and so passes.
    if (body._mass <= 0 || body._inertia.value_or(1) <= 0) {
      throw ContentError("mass and inertia must be above 0");
    }
  });
}

void RigidBody::WhenEnabled() {
  Simulation::Current().Add(*this);
}

void RigidBody::WhenDisabled() {
  Simulation::Current().Remove(*this);
}

}  // namespace engine
