#include "engine/graphics/RoadRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "engine/content/Schema.h"
#include "engine/core/GameObject.h"
#include "engine/core/Maths.h"
#include "engine/graphics/Polyline.h"

namespace engine {
namespace {

/// Limits how far the surface juts out at a sharp corner.
constexpr float kLeastMitreCosine = 0.5F;
/// The fill starts this far down the surface, which thereby hides its jagged edge.
constexpr float kFillInset = 0.15F;
/// How far a point may lie off a straight run, in units, and still be left out of it.
constexpr float kStraightness = 0.001F;

Vec2 LeftOf(Vec2 from, Vec2 to) {
  const Vec2 along = Normalized(to - from);
  return {-along.y, along.x};
}

Vec2 Mitre(Vec2 before, Vec2 after) {
  const Vec2 middle = Normalized(before + after);
  return middle / std::max(glm::dot(middle, before), kLeastMitreCosine);
}

/// Whether the points from `first` to `last` lie along one straight line, in order.
bool IsStraight(std::span<const Vec2> points, std::size_t first, std::size_t last) {
  const Vec2 along = Normalized(points[last] - points[first]);
  for (std::size_t index = first + 1; index <= last; ++index) {
    const Vec2 step = points[index] - points[index - 1];
    const Vec2 off = points[index] - points[first];
    if (glm::dot(step, along) < 0 ||
        std::abs((off.x * along.y) - (off.y * along.x)) > kStraightness) {
      return false;
    }
  }
  return true;
}

/// Where the line bends, and its ends: along a straight run, ribs between would only add triangles,
/// which cost a software driver as much as a few hundred pixels each.
std::vector<Vec2> Bends(std::span<const Vec2> points) {
  std::vector<Vec2> bends{points.front()};
  std::size_t runStart = 0;
  for (std::size_t index = 1; index + 1 < points.size(); ++index) {
    if (!IsStraight(points, runStart, index + 1)) {
      bends.push_back(points[index]);
      runStart = index;
    }
  }
  bends.push_back(points.back());
  return bends;
}

void CheckPicture(const Ref<Sprite>& sprite) {
  if (sprite && sprite->GetTexture()->IsAtlas()) {
    throw ContentError("a road repeats its pictures, so they cannot be parts of a sheet");
  }
}

}  // namespace

void RoadRenderer::Describe(Schema<RoadRenderer>& schema) {
  schema.Base<Renderer>();
  schema.Field("surface", &RoadRenderer::_surface);
  schema.Field("fill", &RoadRenderer::_fill);
  schema.Field("depth", &RoadRenderer::_depth);
  schema.Field("color", &RoadRenderer::_color);
  schema.Check([](const RoadRenderer& road) {
    const Ref<Polyline> line = road.Owner().Find<Polyline>();
    if (!line || !road._surface) {
      throw ContentError("a road needs a `surface`, and a Polyline on its object");
    }
    CheckPicture(road._surface);
    CheckPicture(road._fill);
  });
}

void RoadRenderer::WhenEnabled() {
  Renderer::WhenEnabled();
  LayRibs(Owner().Find<Polyline>()->Points());
  _surface->GetTexture()->Prepare();
  if (_fill) {
    _fill->GetTexture()->Prepare();
  }
}

void RoadRenderer::Draw(DrawList& list) {
  if (_fill) {
    DrawFill(list);
  }
  DrawSurface(list);
}

void RoadRenderer::LayRibs(const std::vector<Vec2>& line) {
  _ribs.clear();
  if (line.size() < 2) {
    return;
  }
  const std::vector<Vec2> points = Bends(line);
  _bounds = {points.front(), points.front()};
  float length = 0;
  for (std::size_t index = 0; index < points.size(); ++index) {
    const Vec2 point = points[index];
    const Vec2 before = index > 0 ? points[index - 1] : 2.0F * point - points[1];
    const Vec2 after = index + 1 < points.size() ? points[index + 1] : 2.0F * point - before;
    length += index > 0 ? glm::distance(before, point) : 0;
    _ribs.push_back({point, Mitre(LeftOf(before, point), LeftOf(point, after)), length});
    _bounds = _bounds.Including(point);
  }

  // A whole number of repeats ends where the next road begins.
  const Vec2 tile = _surface->BoundsInUnits().Size();
  const float repeats = std::max(std::round(length / tile.x), 1.0F);
  for (Rib& rib : _ribs) {
    rib.u = InverseLerp(0, length, rib.u) * repeats;
  }
  const Vec2 reach(tile.y / kLeastMitreCosine);
  _bounds = {_bounds.min - reach, _bounds.max + reach};
  if (_fill) {
    // The ground is cut off upright, whatever the slope, and so meets its neighbour.
    _ribs.front().up = {0, 1};
    _ribs.back().up = {0, 1};
    _bounds = _bounds.Including({_bounds.min.x, -_depth});
  }
}

void RoadRenderer::DrawFill(DrawList& list) const {
  // The pattern is fixed to the world, so it runs on from one road to the next.
  const Vec2 tile = _fill->BoundsInUnits().Size();
  const Vec2 wholeTiles = glm::floor(Vec2(Owner().Position()) / tile);
  const auto vertexAt = [&](Vec2 point) {
    return Vertex{point, Owner().ToWorld(point) / tile - wholeTiles, _color};
  };
  const Vec2 inset(0, _surface->BoundsInUnits().min.y * kFillInset);
  for (std::size_t index = 1; index < _ribs.size(); ++index) {
    const Vec2 from = _ribs[index - 1].position + inset;
    const Vec2 to = _ribs[index].position + inset;
    const std::array quad{vertexAt(from), vertexAt(to), vertexAt({to.x, -_depth}),
                          vertexAt({from.x, -_depth})};
    if (_fill->IsOpaque()) {
      list.AddSolidQuads(_fill->GetTexture(), quad);
    } else {
      list.AddQuads(_fill->GetTexture(), quad);
    }
  }
}

void RoadRenderer::DrawSurface(DrawList& list) const {
  struct Row {
    float height;
    float v;
    Color color;
  };
  // The outer rows fade out over one pixel, which smooths a picture that is painted to its edge.
  const Rect band = _surface->BoundsInUnits();
  const float pixel = 1 / list.PixelsPerUnit();
  const std::array<Row, 4> rows{{{band.min.y - pixel, 0, _color.WithAlpha(0)},
                                 {band.min.y, 0, _color},
                                 {band.max.y, 1, _color},
                                 {band.max.y + pixel, 1, _color.WithAlpha(0)}}};
  const auto vertexAt = [](const Rib& rib, const Row& row) {
    return Vertex{rib.position + rib.up * row.height, {rib.u, row.v}, row.color};
  };
  for (std::size_t index = 1; index < _ribs.size(); ++index) {
    const Rib& from = _ribs[index - 1];
    const Rib& to = _ribs[index];
    for (std::size_t row = 1; row < rows.size(); ++row) {
      const std::array quad{vertexAt(from, rows.at(row - 1)), vertexAt(to, rows.at(row - 1)),
                            vertexAt(to, rows.at(row)), vertexAt(from, rows.at(row))};
      list.AddQuads(_surface->GetTexture(), quad);
    }
  }
}

}  // namespace engine
