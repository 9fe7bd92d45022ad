#pragma once

#include <vector>

#include "engine/Scripting.h"
#include "engine/graphics/Curve.h"

namespace BezierMoving {

class BezierPath;

/// Carries an object along a chain of Bezier segments, again and again, resting after each.
class MovableObject : public Component {
 public:
  static void Describe(Schema<MovableObject>& schema);

 protected:
  void WhenEnabled() override;

 private:
  Routine GoByTheRoute();
  void MoveTo(Vec2 point);

  std::vector<Ref<BezierPath>> _bezierPaths;
  float _pauseBetweenPaths = 0;
  /// A factor on the speed, by the length of the step in seconds.
  Curve _speedCurve{1.0F};
  Ref<GameObject> _object;
  /// The share of a segment for each physics step.
  float _speed = 0;
  /// Degrees. At 0 the object's top points the way.
  float _zRotation = 0;

  Routine _route;
};

}  // namespace BezierMoving
