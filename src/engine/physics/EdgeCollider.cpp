/*
 * Takes an edge's points from the Polyline on the same object.
 */
#include "engine/physics/EdgeCollider.h"

#include "engine/content/Schema.h"
#include "engine/graphics/Polyline.h"

namespace engine {

void EdgeCollider::Describe(Schema<EdgeCollider>& schema) {
  schema.Base<Collider>();
  // Points() uses the Polyline without testing for null, so content that lacks one is refused
  // here.
  schema.Check([](const EdgeCollider& edge) {
    if (!edge.Owner().Find<Polyline>()) {
      throw ContentError("an EdgeCollider needs a Polyline on its object");
    }
  });
}

const std::vector<Vec2>& EdgeCollider::Points() const {
  return Owner().Find<Polyline>()->Points();
}

}  // namespace engine
