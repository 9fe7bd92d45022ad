#pragma once

#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>
#include <glm/ext/vector_int2.hpp>
#include <glm/geometric.hpp>

namespace engine {

// All of these start at zero, and a rotation as none. A Vec3 converts to a Vec2 by itself.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Quat = glm::quat;

/// The rotation that turns about z, then x, then y, by the given degrees.
Quat FromEuler(Vec3 degrees);

/// The inverse of `FromEuler`, each angle in 0 to 360.
Vec3 ToEuler(const Quat& rotation);

/// Turns anticlockwise.
Vec2 Rotate(Vec2 vector, float degrees);

/// Anticlockwise degrees from the x axis, in -180 to 180.
float AngleOf(Vec2 direction);

/// The vector at length 1, or zero when it has no direction.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);

/// A scale, a rotation and a shift in one.
struct Affine {
  Vec3 x{1, 0, 0};
  Vec3 y{0, 1, 0};
  Vec3 z{0, 0, 1};
  Vec3 origin;

  static Affine From(Vec3 position, const Quat& rotation, Vec3 scale);

  Vec3 Vector(Vec3 local) const { return x * local.x + y * local.y + z * local.z; }
  Vec3 Point(Vec3 local) const { return origin + Vector(local); }
  Vec2 Point(Vec2 local) const {
    return {origin.x + x.x * local.x + y.x * local.y, origin.y + x.y * local.x + y.y * local.y};
  }

  /// An axis that is scaled to nothing maps everything to 0.
  Affine Inverse() const;
  Affine operator*(const Affine& inner) const;
};

/// An upright rectangle; y runs upwards.
struct Rect {
  Vec2 min;
  Vec2 max;

  static Rect FromSize(Vec2 min, Vec2 size) { return {min, min + size}; }
  static Rect Around(Vec2 centre, Vec2 size) { return FromSize(centre - size * 0.5F, size); }

  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  Vec2 Size() const { return max - min; }
  Vec2 Centre() const { return (min + max) * 0.5F; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  float Area() const { return IsEmpty() ? 0 : Width() * Height(); }

  bool Contains(Vec2 point) const;
  bool Overlaps(const Rect& other) const;
  Rect Intersection(const Rect& other) const;
  Rect Including(Vec2 point) const;

  /// The smallest upright rectangle around this one after the mapping.
  Rect Transformed(const Affine& mapping) const;

  bool operator==(const Rect&) const = default;
};

}  // namespace engine
