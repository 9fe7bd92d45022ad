#pragma once

#include <array>

#include "engine/Scripting.h"

namespace BezierMoving {

/// One cubic Bezier segment, through the local positions of four objects.
class BezierPath : public Component {
 public:
  static void Describe(Schema<BezierPath>& schema);

  /// `t` runs from 0 at the start to 1 at the end, and may go beyond.
  Vec2 PointAt(float t) const;

  /// The start, the start's tangent, the end's tangent and the end.
  std::array<Ref<GameObject>, 4> Points;
};

}  // namespace BezierMoving
