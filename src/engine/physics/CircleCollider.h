#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A disc. Scaled unevenly, it collides as a circle of the larger scale.
class CircleCollider : public Collider {
 public:
  static void Describe(Schema<CircleCollider>& schema);

  Outline LocalOutline() const override { return {Outline::Kind::Circle, {_offset}, _radius}; }

 private:
  float _radius = 0.5F;
  Vec2 _offset;
};

}  // namespace engine
