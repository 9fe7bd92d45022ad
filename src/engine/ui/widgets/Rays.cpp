#include "engine/ui/widgets/Rays.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/content/Schema.h"
#include "engine/core/Maths.h"
#include "engine/graphics/DrawList.h"

namespace engine {
namespace {

// A software driver spends about as much on each triangle as on a few hundred pixels, so the rays
// are cut into as few pieces as keep their colours within a few levels of the gradient.

/// Between two rings the colours change linearly, which follows the reward's gradient to within a
/// level at this step.
constexpr float kLongestStep = 1.0F / 6;
/// A piece of a ray or a gap spans this many degrees at most, so that its straight side stays
/// near the circle of its ring.
constexpr float kWidestPiece = 16;
constexpr float kWholeTurn = 360;
/// Near the centre, where the rays are narrower than their edges, an edge takes at most this much
/// of a ray or a gap.
constexpr float kMostEdgeShare = 0.5F;

/// A corner of a piece: at `angle` degrees from the middle of its ray, turned on by half the edge's
/// width (1), back by it (-1), or not at all (0).
struct Column {
  float angle = 0;
  float edgeSide = 0;
  bool isRay = false;
};

/// The corners strictly between `from` and `from + span`, `span` cut into pieces.
void AddPieces(std::vector<Column>& columns, float from, float span, bool isRay) {
  const int pieces = static_cast<int>(std::ceil(span / kWidestPiece));
  for (int piece = 1; piece < pieces; ++piece) {
    const float share = static_cast<float>(piece) / static_cast<float>(pieces);
    columns.push_back({from + (span * share), 0, isRay});
  }
}

/// From the gap before a ray, across both of its edges, to the gap after it, up to the next ray.
std::vector<Column> ColumnsOfARay(float width, float gap) {
  const float half = width / 2;
  std::vector<Column> columns{{-half, -1, false}, {-half, 1, true}};
  AddPieces(columns, -half, width, true);
  columns.insert(columns.end(), {{half, -1, true}, {half, 1, false}});
  AddPieces(columns, half, gap, false);
  return columns;
}

/// As shares of the radius: at each key of the gradient, and evenly between.
std::vector<float> RingPlaces(const Gradient& shine) {
  std::vector<float> keys{0, 1};
  for (const Gradient::Key& key : shine.Keys()) {
    if (key.time > 0 && key.time < 1) {
      keys.push_back(key.time);
    }
  }
  std::ranges::sort(keys);
  const auto repeated = std::ranges::unique(keys);
  keys.erase(repeated.begin(), repeated.end());
  std::vector<float> places{0};
  for (std::size_t index = 1; index < keys.size(); ++index) {
    const float span = keys[index] - keys[index - 1];
    const int steps = std::max(1, static_cast<int>(std::ceil(span / kLongestStep)));
    for (int step = 1; step <= steps; ++step) {
      places.push_back(keys[index - 1] +
                       (span * static_cast<float>(step) / static_cast<float>(steps)));
    }
  }
  return places;
}

/// Each ring of `around` vertices to the next, the first of which is the centre.
std::vector<int> JoinRings(int rings, int around) {
  std::vector<int> indices;
  for (int inner = 0; inner + around < rings * around; inner += around) {
    for (int column = 0; column < around; ++column) {
      const int here = inner + column;
      const int next = inner + ((column + 1) % around);
      indices.insert(indices.end(), {here, here + around, next + around});
      // At the centre the second triangle has no area.
      if (inner > 0) {
        indices.insert(indices.end(), {here, next + around, next});
      }
    }
  }
  return indices;
}

}  // namespace

struct Rays::Ring {
  Color ray;
  Color gap;
};

void Rays::Describe(Schema<Rays>& schema) {
  schema.Base<Graphic>();
  schema.Field("count", &Rays::_count);
  schema.Field("width", &Rays::_width);
  schema.Field("shine", &Rays::_shine);
  schema.Field("disc", &Rays::_disc);
  schema.Field("edge", &Rays::_edge);
  schema.Check([](const Rays& rays) {
    if (rays._count < 1 || rays._width <= 0 ||
        rays._width >= kWholeTurn / static_cast<float>(rays._count)) {
      throw ContentError("rays need a count of at least 1 and gaps between them");
    }
  });
}

// The rays lie over the disc, so where a ray is the two are blended.
Rays::Ring Rays::RingAt(float t) const {
  const Color shine = _shine.Evaluate(t);
  const float disc = shine.a * Clamp01(_disc);
  return {.ray = shine.WithAlpha(shine.a + (disc * (1 - shine.a))), .gap = shine.WithAlpha(disc)};
}

void Rays::Draw(DrawList& list, Color color) {
  const Rect area = GetRect().LocalRect();
  const float pixelsPerUnit = list.PixelsPerUnit();
  if (area.IsEmpty() || pixelsPerUnit <= 0 || !list.Shows(area)) {
    return;
  }
  const float radius = std::min(area.Width(), area.Height()) / 2;
  const float turn = kWholeTurn / static_cast<float>(_count);
  const std::vector<Column> columns = ColumnsOfARay(_width, turn - _width);
  const std::vector<float> places = RingPlaces(_shine);
  const float mostEdge = kMostEdgeShare * std::min(_width, turn - _width) / 2;
  const float halfEdge = _edge / pixelsPerUnit / 2;

  std::vector<Vertex> vertices;
  for (const float place : places) {
    const float distance = place * radius;
    const float edge =
        distance > 0 ? std::min(mostEdge, halfEdge / distance * kDegreesPerRadian) : mostEdge;
    const Ring ring = RingAt(place);
    for (int ray = 0; ray < _count; ++ray) {
      for (const Column& column : columns) {
        const float angle =
            (turn * static_cast<float>(ray)) + column.angle + (column.edgeSide * edge);
        vertices.push_back({area.Centre() + Rotate({distance, 0}, angle),
                            {},
                            (column.isRay ? ring.ray : ring.gap) * color});
      }
    }
  }

  const int around = _count * static_cast<int>(columns.size());
  list.AddTriangles(nullptr, vertices, JoinRings(static_cast<int>(places.size()), around));
}

}  // namespace engine
