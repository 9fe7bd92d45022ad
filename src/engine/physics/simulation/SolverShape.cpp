/*
 * Builds the solver's shape for a collider's outline. The points are mapped and thinned first,
 * then the outline's kind picks the builder. A builder returns null when too little is left to
 * make a shape.
 */
#include "engine/physics/simulation/SolverShape.h"

#include <box2d/b2_chain_shape.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// The solver refuses points that are much closer than this.
constexpr float kSmallest = 2 * b2_linearSlop;

// Measures from the last point kept, not the last one seen, so a run of tiny steps still yields a
// point once it has gone far enough.
std::vector<b2Vec2> DistinctPoints(const Outline& outline, const Affine& mapping) {
  std::vector<b2Vec2> points;
  for (const Vec2& local : outline.points) {
    const Vec2 mapped = mapping.Point(local);
    const b2Vec2 point(mapped.x, mapped.y);
    if (points.empty() || b2Distance(points.back(), point) > kSmallest) {
      points.push_back(point);
    }
  }
  return points;
}

std::unique_ptr<b2Shape> MakeCircle(b2Vec2 centre, float radius) {
  if (radius < kSmallest) {
    return nullptr;
  }
  auto circle = std::make_unique<b2CircleShape>();
  circle->m_p = centre;
  circle->m_radius = radius;
  return circle;
}

// Sums a fan of signed triangles from the first point. A triangle on a base of length `reach` is
// refused up to a height of twice kSmallest. Fewer than three points have an area of 0 and give
// null.
std::unique_ptr<b2Shape> MakePolygon(const std::vector<b2Vec2>& points) {
  float area = 0;
  float reach = 0;
  for (std::size_t index = 1; index < points.size(); ++index) {
    area += b2Cross(points[index - 1] - points[0], points[index] - points[0]) / 2;
    reach = std::max(reach, b2Distance(points[0], points[index]));
  }
  if (std::abs(area) <= reach * kSmallest) {
    return nullptr;
  }
  auto polygon = std::make_unique<b2PolygonShape>();
  polygon->Set(points.data(), static_cast<int>(points.size()));
  return polygon;
}

std::unique_ptr<b2Shape> MakeChain(std::vector<b2Vec2> points, bool mirrored) {
  if (points.size() < 2) {
    return nullptr;
  }
  // The solver's chains are solid on their right.
  if (!mirrored) {
    std::ranges::reverse(points);
  }
  // Told that the road goes on beyond both ends, it lets a wheel roll over a seam.
  const b2Vec2 before = 2 * points.front() - points[1];
  // The points (0, 0) and (1, 0) get (-1, 0) before them and (2, 0) after them.
  const b2Vec2 after = 2 * points.back() - points[points.size() - 2];
  auto chain = std::make_unique<b2ChainShape>();
  chain->CreateChain(points.data(), static_cast<int>(points.size()), before, after);
  return chain;
}

}  // namespace

std::unique_ptr<b2Shape> MakeSolverShape(const Outline& outline, const Affine& mapping) {
  std::vector<b2Vec2> points = DistinctPoints(outline, mapping);
  switch (outline.kind) {
    case Outline::Kind::Circle:
      // The longer axis counts, as the shape stays round: radius 0.5 under a scale of 2 by 1
      // becomes 1.
      return MakeCircle(points.front(),
                        outline.radius * std::max(glm::length(mapping.x), glm::length(mapping.y)));
    case Outline::Kind::Polygon:
      return MakePolygon(points);
    case Outline::Kind::Edge:
      // A negative determinant means a mirrored line, whose sides have already changed places.
      return MakeChain(std::move(points), mapping.x.x * mapping.y.y < mapping.x.y * mapping.y.x);
  }
  return nullptr;
}

}  // namespace engine
