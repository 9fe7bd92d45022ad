#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

/// A convex shape of three to eight corners, given in order around it.
class PolygonCollider : public Collider {
 public:
  static void Describe(Schema<PolygonCollider>& schema);

  Outline LocalOutline() const override { return {.points = _points}; }

 private:
  std::vector<Vec2> _points;
};

}  // namespace engine
