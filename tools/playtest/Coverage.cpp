#include "playtest/Coverage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

namespace {

using engine::DrawList;
using engine::Rect;
using engine::Vec2;

constexpr int kStep = 4;
constexpr std::int64_t kNothing = -1;

using Triangle = std::array<Vec2, 3>;

float Side(Vec2 from, Vec2 to, Vec2 point) {
  return ((to.x - from.x) * (point.y - from.y)) - ((to.y - from.y) * (point.x - from.x));
}

bool Holds(const Triangle& triangle, Vec2 point) {
  const float a = Side(triangle[0], triangle[1], point);
  const float b = Side(triangle[1], triangle[2], point);
  const float c = Side(triangle[2], triangle[0], point);
  return (a >= 0 && b >= 0 && c >= 0) || (a <= 0 && b <= 0 && c <= 0);
}

/// The samples of the screen, and for each the order of the nearest opaque triangle over it.
class Samples {
 public:
  explicit Samples(Vec2 screen)
      : _columns(static_cast<int>(screen.x) / kStep),
        _rows(static_cast<int>(screen.y) / kStep),
        _nearestSolid(static_cast<std::size_t>(_columns) * _rows, kNothing) {}

  std::size_t Count() const { return _nearestSolid.size(); }
  std::int64_t& NearestSolid(int column, int row) {
    return _nearestSolid[(row * _columns) + column];
  }

  /// Calls `visit` with each sample that the triangle covers inside `clip`.
  void Visit(const Triangle& triangle, const Rect& clip,
             const std::function<void(int, int)>& visit) const {
    Rect box{glm::min(glm::min(triangle[0], triangle[1]), triangle[2]),
             glm::max(glm::max(triangle[0], triangle[1]), triangle[2])};
    box = box.Intersection(clip);
    const int firstColumn = std::max(0, static_cast<int>(std::ceil((box.min.x / kStep) - 0.5F)));
    const int lastColumn = std::min(_columns - 1, static_cast<int>((box.max.x / kStep) - 0.5F));
    const int firstRow = std::max(0, static_cast<int>(std::ceil((box.min.y / kStep) - 0.5F)));
    const int lastRow = std::min(_rows - 1, static_cast<int>((box.max.y / kStep) - 0.5F));
    for (int row = firstRow; row <= lastRow; ++row) {
      for (int column = firstColumn; column <= lastColumn; ++column) {
        const Vec2 point((static_cast<float>(column) + 0.5F) * kStep,
                         (static_cast<float>(row) + 0.5F) * kStep);
        if (Holds(triangle, point)) {
          visit(column, row);
        }
      }
    }
  }

 private:
  int _columns;
  int _rows;
  std::vector<std::int64_t> _nearestSolid;
};

/// Calls `visit` with each triangle of the batches, its clipping and its order in the list.
void EachTriangle(const DrawList& frame, const std::vector<DrawList::Batch>& batches,
                  const std::vector<std::uint32_t>& indices,
                  const std::function<void(const Triangle&, const Rect&, std::int64_t)>& visit) {
  const auto& vertices = frame.Vertices();
  const Rect screen{Vec2(), frame.ScreenSize()};
  for (const DrawList::Batch& batch : batches) {
    const Rect clip = batch.clip.Intersection(screen);
    const std::size_t end = batch.firstIndex + batch.indexCount;
    for (std::size_t index = batch.firstIndex; index + 3 <= end; index += 3) {
      const Triangle triangle{vertices[indices[index]].position,
                              vertices[indices[index + 1]].position,
                              vertices[indices[index + 2]].position};
      visit(triangle, clip, indices[index]);
    }
  }
}

}  // namespace

double ShadedScreens(const engine::DrawList& frame) {
  Samples samples(frame.ScreenSize());
  if (samples.Count() == 0) {
    return 0;
  }
  EachTriangle(frame, frame.SolidBatches(), frame.SolidIndices(),
               [&](const Triangle& triangle, const Rect& clip, std::int64_t order) {
                 samples.Visit(triangle, clip, [&](int column, int row) {
                   std::int64_t& nearest = samples.NearestSolid(column, row);
                   nearest = std::max(nearest, order);
                 });
               });
  std::int64_t shaded = 0;
  const auto count = [&](bool isSolid) {
    return [&, isSolid](const Triangle& triangle, const Rect& clip, std::int64_t order) {
      samples.Visit(triangle, clip, [&](int column, int row) {
        const std::int64_t nearest = samples.NearestSolid(column, row);
        shaded += isSolid ? static_cast<int>(order == nearest) : static_cast<int>(order > nearest);
      });
    };
  };
  EachTriangle(frame, frame.SolidBatches(), frame.SolidIndices(), count(true));
  EachTriangle(frame, frame.Batches(), frame.Indices(), count(false));
  return static_cast<double>(shaded) / static_cast<double>(samples.Count());
}
