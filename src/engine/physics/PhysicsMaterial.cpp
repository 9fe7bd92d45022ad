/*
 * Binds the names used in content to the two settings of a surface.
 */
#include "engine/physics/PhysicsMaterial.h"

#include "engine/content/Schema.h"

namespace engine {

void PhysicsMaterial::Describe(Schema<PhysicsMaterial>& schema) {
  schema.Field("friction", &PhysicsMaterial::_friction);
  schema.Field("bounciness", &PhysicsMaterial::_bounciness);
}

}  // namespace engine
