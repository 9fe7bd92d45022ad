/*
 * Provides the points of a line, given directly, built from an arc, or smoothed into a curve. An
 * arc is turned into ordinary points on reading, so `Check` and smoothing treat both alike.
 * Smoothing waits until `Points` is first called, and its result is kept for later calls.
 */
#include "engine/graphics/Polyline.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Schema.h"
#include "engine/core/Maths.h"

namespace engine {
namespace {

/// The length of the straight pieces that stand in for a curve, in units.
constexpr float kPieceLength = 0.4F;

/// Level at the top of a hill, the bottom of a dip and the edge of a flat, so that the curve never
/// swings past the heights that were given.
Vec2 DirectionAt(const std::vector<Vec2>& points, std::size_t index) {
  const Vec2 in = index > 0 ? Normalized(points[index] - points[index - 1]) : Vec2();
  const Vec2 out = index + 1 < points.size() ? Normalized(points[index + 1] - points[index]) : in;
  if (index == 0) {
    return out;
  }
  // Over a hill (0,0), (3,4), (6,0) the y parts 0.8 and -0.8 disagree, so y becomes 0 and the
  // direction (1,0). The last point has `out` equal to `in` and keeps that direction.
  return Normalized(Vec2(in.x + out.x, in.y * out.y > 0 ? in.y + out.y : 0));
}

Vec2 CubicPoint(Vec2 from, Vec2 fromTangent, Vec2 to, Vec2 toTangent, float t) {
  const float rest = 1 - t;
  // At t = 0 this is exactly `from`, and at t = 1 `to`; the tangents only bend what lies between.
  return from + (to - from) * (t * t * (3 - 2 * t)) + fromTangent * (t * rest * rest) -
         toTangent * (t * t * rest);
}

std::vector<Vec2> Smoothed(const std::vector<Vec2>& points) {
  std::vector<Vec2> curve{points.front()};
  for (std::size_t index = 1; index < points.size(); ++index) {
    const Vec2 from = points[index - 1];
    const Vec2 to = points[index];
    const float length = glm::distance(from, to);
    const Vec2 fromTangent = DirectionAt(points, index - 1) * length;
    const Vec2 toTangent = DirectionAt(points, index) * length;
    // Counted on the straight distance: 1 unit gives 3 pieces, with points added at 1/3 and 2/3.
    const int pieces = static_cast<int>(std::ceil(length / kPieceLength));
    for (int piece = 1; piece < pieces; ++piece) {
      const float t = static_cast<float>(piece) / static_cast<float>(pieces);
      curve.push_back(CubicPoint(from, fromTangent, to, toTangent, t));
    }
    // Added as it is, so the given points stay on the curve without rounding.
    curve.push_back(to);
  }
  return curve;
}

/// Part of a circle around the origin: `{radius: 4, degrees: [-90, 135]}`.
std::vector<Vec2> ReadArc(const Node& arc) {
  arc.AllowKeys({"radius", "degrees"});
  const float radius = arc["radius"].AsFloat();
  const auto degrees = ReadValue<Vec2>(arc["degrees"]);
  const float length = std::abs(degrees.y - degrees.x) * kRadiansPerDegree * radius;
  // Radius 4 from -90 to 135 degrees is about 15.7 units long: 40 pieces, and 41 points with both
  // ends.
  const int pieces = static_cast<int>(std::ceil(length / kPieceLength));
  std::vector<Vec2> points;
  for (int piece = 0; piece <= pieces; ++piece) {
    const float share = InverseLerp(0, static_cast<float>(pieces), static_cast<float>(piece));
    points.push_back(Rotate({radius, 0}, Lerp(degrees.x, degrees.y, share)));
  }
  return points;
}

}  // namespace

void Polyline::Describe(Schema<Polyline>& schema) {
  schema.Field("points", &Polyline::_points);
  schema.Key("arc", [](Polyline& line, const Node& arc) { line._points = ReadArc(arc); });
  schema.Field("smooth", &Polyline::_smooth);
  schema.Shorthand("points");
  schema.Check(&Polyline::Check);
}

const std::vector<Vec2>& Polyline::Points() const {
  if (_smooth && _smoothed.empty()) {
    _smoothed = Smoothed(_points);
  }
  return _smooth ? _smoothed : _points;
}

void Polyline::Check() const {
  // Equal neighbours would make a piece without a direction. Only neighbours are compared, so a
  // line may return to its start.
  if (_points.size() < 2 || std::ranges::adjacent_find(_points) != _points.end()) {
    throw ContentError("a Polyline needs two or more points, each apart from the one before");
  }
}

}  // namespace engine
