/*
 * Evaluates the cubic by weighting its four points, each of which must be set.
 */
#include "foundations/utilities/BezierPath.h"

#include "engine/content/Schema.h"

namespace BezierMoving {

void BezierPath::Describe(Schema<BezierPath>& schema) {
  schema.Field("Points", &BezierPath::Points);
}

Vec2 BezierPath::PointAt(float t) const {
  const float rest = 1 - t;
  // The weights sum to 1 for every `t`: at 0.5 they are 0.125, 0.375, 0.375 and 0.125.
  const std::array weights{rest * rest * rest, 3 * rest * rest * t, 3 * rest * t * t, t * t * t};
  Vec2 point;
  for (size_t index = 0; index < Points.size(); ++index) {
    point += weights[index] * Vec2(Points[index]->LocalPosition());
  }
  return point;
}

}  // namespace BezierMoving
