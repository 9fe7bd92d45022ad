/*
 * Keeps, for each 32-pixel column of the screen, the sorted heights that added rectangles cover,
 * and answers which parts of another rectangle lie outside them. Add records an area in the
 * columns it spans from side to side, and Join keeps each column's spans apart. Uncovered walks
 * the columns under an area, has UncoveredIn list the gaps, and widens the last pieces while
 * neighbouring columns have the same gaps. Its scratch lists are members, so calls on one object
 * must not overlap.
 */
#include "engine/graphics/ColumnCover.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Narrower columns find more of what is hidden, and cut what is left into more pieces: a software
/// driver spends about as much on a triangle as on a few hundred pixels.
constexpr float kColumnWidth = 32;
constexpr float kReach = 1;

}  // namespace

ColumnCover::ColumnCover(float screenWidth)
    : _screenWidth(screenWidth),
      _columns(static_cast<std::size_t>(std::max(0.0F, std::ceil(screenWidth / kColumnWidth)))) {}

void ColumnCover::Add(const Rect& area) {
  if (area.IsEmpty()) {
    return;
  }
  _around = _around.Including(area.min).Including(area.max);
  const auto [first, last] = ColumnsUnder(area);
  for (int column = first; column <= last; ++column) {
    const float left = static_cast<float>(column) * kColumnWidth;
    const float right = std::min(left + kColumnWidth, _screenWidth);
    // A column covered only in part counts as open, so the cover may be understated but not
    // overstated. On a screen 100 wide, the last column runs from 96 to 100.
    if (area.min.x > left || area.max.x < right) {
      continue;
    }
    Join(_columns[static_cast<std::size_t>(column)], {area.min.y, area.max.y});
  }
}

// The spans are apart and in order, so those that `added` overlaps or meets lie together.
void ColumnCover::Join(Spans& spans, Span added) {
  // Touching counts as meeting: adding 10 to 20 between 0 to 10 and 20 to 30 leaves the one span 0
  // to 30.
  const auto first = std::ranges::lower_bound(spans, added.bottom, {}, &Span::top);
  const auto end = std::ranges::upper_bound(first, spans.end(), added.top, {}, &Span::bottom);
  if (first == end) {
    spans.insert(first, added);
    return;
  }
  Span joined{std::min(added.bottom, first->bottom), std::max(added.top, (end - 1)->top)};
  *first = joined;
  spans.erase(first + 1, end);
}

const std::vector<Rect>& ColumnCover::Uncovered(const Rect& area) const {
  std::vector<Rect>& shown = _shown;
  shown.clear();
  const auto [first, last] = ColumnsUnder(area);
  if (first > last || area.Intersection(_around).IsEmpty()) {
    shown.push_back(area);
    return shown;
  }
  for (int column = first; column <= last; ++column) {
    const float left = column == first ? area.min.x : static_cast<float>(column) * kColumnWidth;
    const float right = column == last ? area.max.x : static_cast<float>(column + 1) * kColumnWidth;
    UncoveredIn(column, {area.min.y, area.max.y}, _spans);
    // The pieces at the end of the list are those of the preceding column, so they can grow
    // rightwards. The first column is not compared, as the list may date from an earlier call.
    if (column > first && _spans == _previous) {
      for (std::size_t index = 0; index < _spans.size(); ++index) {
        shown[shown.size() - _spans.size() + index].max.x = right;
      }
      continue;
    }
    for (const Span& span : _spans) {
      shown.push_back({{left, span.bottom}, {right, span.top}});
    }
    std::swap(_previous, _spans);
  }
  return shown;
}

std::pair<int, int> ColumnCover::ColumnsUnder(const Rect& area) const {
  const float from = std::max(area.min.x, 0.0F);
  const float to = std::min(area.max.x, _screenWidth);
  if (from >= to) {
    return {0, -1};
  }
  // An area that ends on a column's edge leaves out the next: 10 to 64 gives columns 0 and 1.
  return {static_cast<int>(from / kColumnWidth),
          static_cast<int>(std::ceil(to / kColumnWidth)) - 1};
}

void ColumnCover::UncoveredIn(int column, Span span, Spans& shown) const {
  shown.clear();
  const Spans& covers = _columns[static_cast<std::size_t>(column)];
  float bottom = span.bottom;
  for (auto covered = std::ranges::upper_bound(covers, bottom, {}, &Span::top);
       covered != covers.end() && covered->bottom < span.top; ++covered) {
    if (covered->bottom > bottom) {
      shown.push_back({bottom, covered->bottom});
    }
    bottom = covered->top;
  }
  if (bottom < span.top) {
    shown.push_back({bottom, span.top});
  }
  // Widened only now, so that the gaps are found from exact edges: 0 to 100 behind 40 to 60 gives
  // 0 to 41 and 59 to 100.
  for (Span& piece : shown) {
    piece = {std::max(span.bottom, piece.bottom - kReach), std::min(span.top, piece.top + kReach)};
  }
}

}  // namespace engine
