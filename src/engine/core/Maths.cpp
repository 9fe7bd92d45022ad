/*
 * Numeric helpers for interpolation, angles and stepwise movement. The `float` and `Vec2` forms of
 * `MoveTowards` and the `float` form of `SmoothDamp` widen their arguments to `Vec3`, so a change
 * to a `Vec3` version alters the others too.
 */
#include "engine/core/Maths.h"

#include <cmath>

namespace engine {

float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

bool Approximately(float a, float b) {
  constexpr float kRelativeTolerance = 1e-6F;
  return std::abs(a - b) <= kRelativeTolerance * std::max(std::abs(a), std::abs(b));
}

int RoundToInt(double value) {
  constexpr double kLargest = std::numeric_limits<int>::max();
  // Casting NaN or an out-of-range double to `int` is undefined, hence the test and the clamp. The
  // lowest result is -2147483647.
  return std::isnan(value) ? 0
                           : static_cast<int>(std::nearbyint(Clamp(value, -kLargest, kLargest)));
}

float Sign(float value) {
  return value < 0 ? -1 : 1;
}

float Repeat(float value, float length) {
  // `floor` makes negative values wrap upwards: -90 with length 360 gives -90 + 360 = 270. The
  // clamp catches rounding just outside the range, so `length` itself can be returned.
  return Clamp(value - std::floor(value / length) * length, 0.0F, length);
}

float DeltaAngle(float from, float to) {
  // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it wraps to 340 and becomes
  // -20. A half turn stays +180.
  const float turn = Repeat(to - from, 360);
  return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float from, float to, float t) {
  return from + DeltaAngle(from, to) * Clamp01(t);
}

float MoveTowards(float current, float target, float maxDistance) {
  return MoveTowards(Vec3(current, 0, 0), Vec3(target, 0, 0), maxDistance).x;
}

Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDistance) {
  return MoveTowards(Vec3(current, 0), Vec3(target, 0), maxDistance);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance) {
  const float distance = glm::distance(current, target);
  // The zero test matters when `maxDistance` is negative, as the division below would then be by
  // zero.
  if (distance == 0 || distance <= maxDistance) {
    return target;
  }
  return current + (target - current) / distance * maxDistance;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
  Vec3 velocity3(velocity, 0, 0);
  const Vec3 next = SmoothDamp(Vec3(current, 0, 0), Vec3(target, 0, 0), velocity3, smoothTime,
                               deltaTime, maxSpeed);
  velocity = velocity3.x;
  return next.x;
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed) {
  constexpr float kShortestTime = 1e-4F;
  smoothTime = std::max(smoothTime, kShortestTime);
  // Pulling the aim closer is what limits the speed; an infinite `maxSpeed` leaves the aim at
  // `target`.
  const Vec3 aim = MoveTowards(current, target, maxSpeed * smoothTime);

  // The exact solution of x'' = -2wx' - w²x over one step.
  const float frequency = 2 / smoothTime;
  const float decay = std::exp(-frequency * deltaTime);
  const Vec3 offset = current - aim;
  const Vec3 drift = (velocity + frequency * offset) * deltaTime;
  const Vec3 next = aim + (offset + drift) * decay;
  velocity = (velocity - frequency * drift) * decay;

  // A positive dot product means the step went past `target`, so it ends there at rest.
  if (glm::dot(target - current, next - target) > 0) {
    velocity = {};
    return target;
  }
  return next;
}

}  // namespace engine
