#pragma once

#include <cstdint>

#include "engine/core/Vectors.h"

namespace engine {

class Node;

enum class Axis : std::uint8_t { Horizontal, Vertical };

/// The part of a vector that lies along an axis.
inline float& Along(Vec2& vector, Axis axis) {
  return axis == Axis::Horizontal ? vector.x : vector.y;
}
inline float Along(const Vec2& vector, Axis axis) {
  return axis == Axis::Horizontal ? vector.x : vector.y;
}

/// The nine named places of a rectangle, in reading order.
enum class Align : std::uint8_t {
  TopLeft,
  Top,
  TopRight,
  Left,
  Center,
  Right,
  BottomLeft,
  Bottom,
  BottomRight,
};

/// The place as fractions of the width and the height, from the bottom-left corner.
Vec2 PointOf(Align align);

/// Distances inwards from the four edges of a rectangle.
struct Padding {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  /// One number for all edges, `[sides, top and bottom]` or `[left, top, right, bottom]`.
  static Padding Read(const Node& node);

  /// At the left or at the top.
  float Leading(Axis axis) const { return axis == Axis::Horizontal ? left : top; }
  float Total(Axis axis) const { return axis == Axis::Horizontal ? left + right : top + bottom; }
  bool operator==(const Padding&) const = default;
};

}  // namespace engine
