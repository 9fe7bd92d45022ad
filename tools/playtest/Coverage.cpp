/*
 * Estimates how often the pixels of a screen are shaded in one frame by testing sample points
 * against the triangles of a draw list. Every batch's triangles are cut to its clipping and the
 * screen, their covered samples are added up, and the sum is divided by the samples of one screen.
 * Overlaps count each time, so two layers that fill the screen give about 2.
 */
#include "playtest/Coverage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

using engine::DrawList;
using engine::Rect;
using engine::Vec2;

// The spacing of samples in pixels. One in 16 pixels is looked at, which makes the count that much
// cheaper.
constexpr int kStep = 4;

using Triangle = std::array<Vec2, 3>;

// The cross product of the edge and the way to the point: its sign tells the side, and zero means
// on the line. From (0, 0) to (4, 0), the point (2, 1) gives 4.
float Side(Vec2 from, Vec2 to, Vec2 point) {
  return ((to.x - from.x) * (point.y - from.y)) - ((to.y - from.y) * (point.x - from.x));
}

bool Holds(const Triangle& triangle, Vec2 point) {
  const float a = Side(triangle[0], triangle[1], point);
  const float b = Side(triangle[1], triangle[2], point);
  const float c = Side(triangle[2], triangle[0], point);
  // Either sign will do as long as all three agree, because triangles may wind both ways. A point
  // on an edge counts as inside.
  return (a >= 0 && b >= 0 && c >= 0) || (a <= 0 && b <= 0 && c <= 0);
}

/// The samples of the screen.
class Samples {
 public:
  // Whole squares only: a width of 1082 gives 270 columns, and the last 2 pixels have no sample.
  explicit Samples(Vec2 screen)
      : _columns(static_cast<int>(screen.x) / kStep), _rows(static_cast<int>(screen.y) / kStep) {}

  std::int64_t Count() const { return static_cast<std::int64_t>(_columns) * _rows; }

  /// Those that the triangle covers inside `clip`.
  std::int64_t Covered(const Triangle& triangle, const Rect& clip) const {
    Rect box{glm::min(glm::min(triangle[0], triangle[1]), triangle[2]),
             glm::max(glm::max(triangle[0], triangle[1]), triangle[2])};
    // The clipping takes effect through the bounds of the loops below, as `Holds` knows the
    // triangle alone.
    box = box.Intersection(clip);
    // Samples sit in the middle of their squares, at (column + 0.5) * 4. A box from x = 10 to 21
    // gives columns 2 to 4, whose samples lie at 10, 14 and 18.
    const int firstColumn = std::max(0, static_cast<int>(std::ceil((box.min.x / kStep) - 0.5F)));
    const int lastColumn = std::min(_columns - 1, static_cast<int>((box.max.x / kStep) - 0.5F));
    const int firstRow = std::max(0, static_cast<int>(std::ceil((box.min.y / kStep) - 0.5F)));
    const int lastRow = std::min(_rows - 1, static_cast<int>((box.max.y / kStep) - 0.5F));
    std::int64_t covered = 0;
    for (int row = firstRow; row <= lastRow; ++row) {
      for (int column = firstColumn; column <= lastColumn; ++column) {
        const Vec2 point((static_cast<float>(column) + 0.5F) * kStep,
                         (static_cast<float>(row) + 0.5F) * kStep);
        covered += static_cast<int>(Holds(triangle, point));
      }
    }
    return covered;
  }

 private:
  int _columns;
  int _rows;
};

}  // namespace

double ShadedScreens(const engine::DrawList& frame) {
  const Samples samples(frame.ScreenSize());
  // A screen smaller than one square has no samples, and would lead to a division by zero.
  if (samples.Count() == 0) {
    return 0;
  }
  const auto& vertices = frame.Vertices();
  const auto& indices = frame.Indices();
  const Rect screen{Vec2(), frame.ScreenSize()};
  std::int64_t shaded = 0;
  for (const DrawList::Batch& batch : frame.Batches()) {
    const Rect clip = batch.clip.Intersection(screen);
    const std::size_t end = batch.firstIndex + batch.indexCount;
    // Three indices make a triangle. One or two left over at the end of a batch are ignored.
    for (std::size_t index = batch.firstIndex; index + 3 <= end; index += 3) {
      const Triangle triangle{vertices[indices[index]].position,
                              vertices[indices[index + 1]].position,
                              vertices[indices[index + 2]].position};
      shaded += samples.Covered(triangle, clip);
    }
  }
  return static_cast<double>(shaded) / static_cast<double>(samples.Count());
}
