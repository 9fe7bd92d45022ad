/*
 * Restarts a routine on each enabling, which steps a parameter along every path in turn and places
 * the object at the resulting point. The routine looks at the enabled state only between laps. It
 * iterates over the path list across its waits, so the list must not change while a lap runs.
 */
#include "foundations/utilities/MovableObject.h"

#include "engine/content/Schema.h"
#include "foundations/utilities/BezierPath.h"

namespace BezierMoving {
namespace {

constexpr float kUpwardsAngle = 90;

}  // namespace

void MovableObject::Describe(Schema<MovableObject>& schema) {
  schema.Field("_bezierPaths", &MovableObject::_bezierPaths);
  schema.Field("_pauseBetweenPaths", &MovableObject::_pauseBetweenPaths);
  schema.Field("_speedCurve", &MovableObject::_speedCurve);
  schema.Field("_object", &MovableObject::_object);
  schema.Field("_speed", &MovableObject::_speed);
  schema.Field("_zRotation", &MovableObject::_zRotation);
}

void MovableObject::WhenEnabled() {
  // Disabling lets the lap finish, and two routes would fight over the object.
  _route.Stop();
  _route = GoByTheRoute();
}

Routine MovableObject::GoByTheRoute() {
  while (IsActiveAndEnabled() && !_bezierPaths.empty()) {
    for (const Ref<BezierPath>& path : _bezierPaths) {
      float t = 0;
      while (t < 1) {
        // The step comes before the move, and what exceeds 1 is not carried over: steps of 0.4
        // visit 0.4, 0.8 and 1.2.
        t += _speed * _speedCurve.Evaluate(Time::Delta());
        MoveTo(path->PointAt(t));
        co_await Yield(Phase::PhysicsStep);
      }
      co_await Delay(_pauseBetweenPaths);
    }
  }
}

void MovableObject::MoveTo(Vec2 point) {
  const Vec2 direction = point - Vec2(_object->LocalPosition());
  // Without movement there is no direction, so the old angle stays. Straight up is 90 degrees,
  // which becomes 0 before `_zRotation` is added.
  if (direction != Vec2()) {
    _object->SetAngle(AngleOf(direction) - kUpwardsAngle + _zRotation);
  }
  _object->SetLocalPosition(Vec3(point, 0));
}

}  // namespace BezierMoving
