#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "engine/core/Vectors.h"
#include "engine/graphics/DrawList.h"

namespace engine {

/// Two triangles of a draw list that make an upright rectangle, the first corner and the third
/// across it, whose texture coordinates and colours change evenly across it.
class UprightQuad {
 public:
  using ScreenVertex = DrawList::ScreenVertex;

  /// None where the six indices are not such a quad.
  static std::optional<UprightQuad> Of(std::span<const ScreenVertex> vertices,
                                       std::span<const std::uint32_t> indices);
  /// The same for four corners in order around the edge.
  static std::optional<UprightQuad> Of(std::span<const ScreenVertex, 4> corners);

  const Rect& Area() const { return _area; }
  /// The corners of a quad over `part` of it, in the same order, with what it shows there.
  std::array<ScreenVertex, 4> Over(const Rect& part) const;

 private:
  explicit UprightQuad(const std::array<ScreenVertex, 4>& corners);

  /// What it shows at `at`, from the first corner and those beside it.
  ScreenVertex At(Vec2 at) const;

  std::array<ScreenVertex, 4> _corners;
  Rect _area;
};

}  // namespace engine
