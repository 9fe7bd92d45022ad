#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vectors.h"

namespace engine {

/// The `Polyline` of its object as a way to travel along. Distances and results are in the world,
/// and beyond either end the answer stays that of the end.
class Path : public Component {
 public:
  static void Describe(Schema<Path>& schema);

  float Length() const;
  Vec3 PointAt(float distance) const;
  /// The rotation that turns the x axis along the way.
  Quat RotationAt(float distance) const;

 private:
  /// The straight piece that a distance falls on.
  struct Place {
    Vec2 point;
    Vec2 direction;
    float travelled = 0;
  };

  Place Travel(float distance) const;
};

}  // namespace engine
