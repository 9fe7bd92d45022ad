/*
 * Builds a filled shape as one triangle list. The outline is walked once, and each of its points
 * becomes two vertices half a pixel either side of it: an inner one in full colour and an outer
 * one with no opacity. A fan from the centre fills the inside, and the band between the two
 * vertices makes the soft edge.
 */
#include "engine/ui/widgets/RoundedRect.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/core/Maths.h"
#include "engine/graphics/DrawList.h"

namespace engine {
namespace {

constexpr int kStepsPerCorner = 12;
constexpr float kQuarterTurn = 90;

struct EdgePoint {
  Vec2 position;
  Vec2 outwards;
};

/// Clockwise, from the top of the left edge.
std::vector<EdgePoint> Outline(const RoundedRect& shape) {
  const std::array<Vec2, 4> sides{{{-1, 1}, {1, 1}, {1, -1}, {-1, -1}}};
  const Vec2 half = shape.area.Size() * 0.5F;
  std::vector<EdgePoint> points;
  for (int corner = 0; corner < std::ssize(sides); ++corner) {
    // No radius exceeds half the shorter side, so neighbouring arcs can meet but not overlap: in
    // an area of 100 by 40, a radius of 30 becomes 20.
    const float radius = Clamp(shape.radii[corner], 0.0F, std::min(half.x, half.y));
    const Vec2 centre = shape.area.Centre() + sides.at(corner) * (half - radius);
    // A square corner needs one point only. Its diagonal direction moves the vertex half a pixel
    // along both axes, which keeps the band equally wide on both edges.
    if (radius == 0) {
      points.push_back({centre, sides.at(corner)});
      continue;
    }
    for (int step = 0; step <= kStepsPerCorner; ++step) {
      // Corner 1 starts at 12 / 12 = 1 quarter, the direction in which corner 0 ended, so the edge
      // between the two arcs is straight.
      const float quarters = static_cast<float>(corner * kStepsPerCorner + step) / kStepsPerCorner;
      const Vec2 outwards = Rotate({-1, 0}, -kQuarterTurn * quarters);
      points.push_back({centre + outwards * radius, outwards});
    }
  }
  return points;
}

}  // namespace

void RoundedRect::Draw(DrawList& list, const Ref<Texture>& texture, const Rect& uv,
                       Color color) const {
  if (!list.Shows(area) || list.PixelsPerUnit() <= 0) {
    return;
  }
  const auto vertexAt = [&](Vec2 position, Color tint) {
    // The outer vertices lie half a pixel outside the area; without the clamp they would read the
    // texture beyond `uv`.
    const Vec2 fraction = glm::clamp((position - area.min) / area.Size(), 0.0F, 1.0F);
    return Vertex{position, uv.min + uv.Size() * fraction, tint};
  };
  // A solid fan, and around it a ring one pixel wide that fades out.
  const float halfPixel = 0.5F / list.PixelsPerUnit();
  std::vector<Vertex> vertices;
  for (const EdgePoint& point : Outline(*this)) {
    vertices.push_back(vertexAt(point.position - point.outwards * halfPixel, color));
    vertices.push_back(vertexAt(point.position + point.outwards * halfPixel, color.WithAlpha(0)));
  }
  const int centre = static_cast<int>(vertices.size());
  vertices.push_back(vertexAt(area.Centre(), color));
  std::vector<int> indices;
  for (int inner = 0; inner < centre; inner += 2) {
    // The last pair joins up with the first: four square corners give 8 vertices, and after 6
    // comes (6 + 2) % 8 = 0.
    const int next = (inner + 2) % centre;
    indices.insert(indices.end(), {centre, inner, next});
    indices.insert(indices.end(), {inner, inner + 1, next + 1, inner, next + 1, next});
  }
  list.AddTriangles(texture, vertices, indices);
}

}  // namespace engine
