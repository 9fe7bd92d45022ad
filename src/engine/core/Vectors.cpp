/*
 * Provides the vector, rotation, matrix and rectangle arithmetic. An Affine stores the images of
 * the three axes plus an origin; Vector applies the axes alone, Point adds the origin, and
 * composing, inverting and Rect::Transformed build on these two. ToEuler reads its angles off the
 * axes of such a matrix, which ties it to the turning order in FromEuler.
 */
#include "engine/core/Vectors.h"

#include <cmath>

#include "engine/core/Maths.h"

namespace engine {

namespace {

constexpr float kTinyLength = 1e-5F;

Quat Turn(Vec3 axis, float degrees) {
  // A unit quaternion holds the cosine and sine of half its angle.
  const float half = degrees * kRadiansPerDegree / 2;
  return {std::cos(half), axis * std::sin(half)};
}

float PositiveDegrees(float radians) {
  constexpr float kRoundingNoise = 1e-3F;
  const float degrees = radians * kDegreesPerRadian;
  // -90 becomes 270, but noise such as -0.0005 becomes 0 rather than nearly 360.
  return degrees < -kRoundingNoise ? degrees + 360 : std::max(degrees, 0.0F);
}

/// The direction that measures a point's coordinate along one of three perpendicular axes.
Vec3 Dual(Vec3 axis) {
  // For the axis (2, 0, 0) this is (0.5, 0, 0), so a point at x = 6 measures 3. A zero axis
  // measures 0 everywhere.
  const float squaredLength = glm::dot(axis, axis);
  return squaredLength > 0 ? axis / squaredLength : Vec3();
}

}  // namespace

Quat FromEuler(Vec3 degrees) {
  return Turn({0, 1, 0}, degrees.y) * Turn({1, 0, 0}, degrees.x) * Turn({0, 0, 1}, degrees.z);
}

Vec3 ToEuler(const Quat& rotation) {
  constexpr float kUpright = 0.99999F;
  const Affine axes = Affine::From({}, rotation, Vec3(1));
  // The clamp keeps rounding from pushing asin out of its domain. Pitch comes only from -90 to 90
  // before wrapping, so angles may return in another form: (100, 0, 0) reads back as (80, 180,
  // 180), the same rotation.
  const float pitch = PositiveDegrees(std::asin(std::clamp(-axes.z.y, -1.0F, 1.0F)));
  // Near a pitch of 90 or 270, y and z turn about the same line and cannot be told apart, so the
  // whole turn goes to y and z is 0.
  if (std::abs(axes.z.y) > kUpright) {
    return {pitch, PositiveDegrees(std::atan2(-axes.x.z, axes.x.x)), 0};
  }
  return {pitch, PositiveDegrees(std::atan2(axes.z.x, axes.z.z)),
          PositiveDegrees(std::atan2(axes.x.y, axes.y.y))};
}

Vec2 Rotate(Vec2 vector, float degrees) {
  const float sine = std::sin(degrees * kRadiansPerDegree);
  const float cosine = std::cos(degrees * kRadiansPerDegree);
  return {vector.x * cosine - vector.y * sine, vector.x * sine + vector.y * cosine};
}

float AngleOf(Vec2 direction) {
  return std::atan2(direction.y, direction.x) * kDegreesPerRadian;
}

Vec2 Normalized(Vec2 vector) {
  return Normalized(Vec3(vector, 0));
}

Vec3 Normalized(Vec3 vector) {
  const float length = glm::length(vector);
  // Shorter vectors count as having no direction, which also avoids dividing by zero.
  return length > kTinyLength ? vector / length : Vec3();
}

Affine Affine::From(Vec3 position, const Quat& rotation, Vec3 scale) {
  const float x = rotation.x;
  const float y = rotation.y;
  const float z = rotation.z;
  const float w = rotation.w;
  return {
      Vec3(1 - 2 * (y * y + z * z), 2 * (x * y + w * z), 2 * (x * z - w * y)) * scale.x,
      Vec3(2 * (x * y - w * z), 1 - 2 * (x * x + z * z), 2 * (y * z + w * x)) * scale.y,
      Vec3(2 * (x * z + w * y), 2 * (y * z - w * x), 1 - 2 * (x * x + y * y)) * scale.z,
      position,
  };
}

Affine Affine::Inverse() const {
  const float volume = glm::dot(x, glm::cross(y, z));
  // The volume is the determinant. When it is zero, too small or not finite, dividing by it is
  // useless, so each axis is inverted by itself and those with length still work.
  const bool flat = !std::isnormal(volume);
  const Vec3 rowX = flat ? Dual(x) : glm::cross(y, z) / volume;
  const Vec3 rowY = flat ? Dual(y) : glm::cross(z, x) / volume;
  const Vec3 rowZ = flat ? Dual(z) : glm::cross(x, y) / volume;
  Affine inverse{{rowX.x, rowY.x, rowZ.x}, {rowX.y, rowY.y, rowZ.y}, {rowX.z, rowY.z, rowZ.z}, {}};
  // Undoing the shift comes last, since it must pass through the inverted axes; Vector ignores the
  // origin, which is still zero here.
  inverse.origin = -inverse.Vector(origin);
  return inverse;
}

Affine Affine::operator*(const Affine& inner) const {
  // The result applies inner first. Axes are directions and take no shift, whereas the origin is a
  // point and does.
  return {Vector(inner.x), Vector(inner.y), Vector(inner.z), Point(inner.origin)};
}

bool Rect::Contains(Vec2 point) const {
  return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
}

bool Rect::Overlaps(const Rect& other) const {
  // Edges count, so rectangles that only touch overlap although their intersection is empty.
  return min.x <= other.max.x && max.x >= other.min.x && min.y <= other.max.y &&
         max.y >= other.min.y;
}

Rect Rect::Intersection(const Rect& other) const {
  // Without overlap max falls below min, as with 0 to 1 and 2 to 3, which gives 2 to 1; IsEmpty
  // reports that.
  return {glm::max(min, other.min), glm::min(max, other.max)};
}

Rect Rect::Including(Vec2 point) const {
  return {glm::min(min, point), glm::max(max, point)};
}

Rect Rect::Transformed(const Affine& mapping) const {
  // The absolute values add up each side's reach whichever way it points: 4 by 2 turned by 90
  // degrees gives (0, 4) + (2, 0), so 2 by 4.
  const Vec2 size = glm::abs(Vec2(mapping.x) * Width()) + glm::abs(Vec2(mapping.y) * Height());
  return Around(mapping.Point(Centre()), size);
}

}  // namespace engine
