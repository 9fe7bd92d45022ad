#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

/// A road along the `Polyline` of its object. It is solid from one side: from above where the
/// points run left to right, and from inside where they run anticlockwise.
class EdgeCollider : public Collider {
 public:
  static void Describe(Schema<EdgeCollider>& schema);

  /// In its object's space.
  const std::vector<Vec2>& Points() const;

  Outline LocalOutline() const override { return {Outline::Kind::Edge, Points()}; }
};

}  // namespace engine
