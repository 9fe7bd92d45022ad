/*
 * Declares the disc's radius and offset as content fields, beside those of Collider.
 */
#include "engine/physics/CircleCollider.h"

#include "engine/content/Schema.h"

namespace engine {

void CircleCollider::Describe(Schema<CircleCollider>& schema) {
  schema.Base<Collider>();
  schema.Field("radius", &CircleCollider::_radius);
  schema.Field("offset", &CircleCollider::_offset);
}

}  // namespace engine
