#pragma once

#include <vector>

#include "engine/core/Maths.h"
#include "engine/core/Vectors.h"

namespace engine {

/// What opaque upright rectangles cover of the screen, kept in columns a few pixels wide: a column
/// is covered over a height only where one rectangle spans the whole of its width.
class ColumnCover {
 public:
  explicit ColumnCover(float screenWidth);

  void Add(const Rect& area);
  /// What of `area` may still show, as upright rectangles: none where all of it is covered, and
  /// `area` itself where none of it is. Each reaches a pixel into what covers it, so that no
  /// rounding leaves a gap between the two. They last until the next call.
  const std::vector<Rect>& Uncovered(const Rect& area) const;

 private:
  /// From the bottom up, apart and in order.
  struct Span {
    float bottom = 0;
    float top = 0;
    bool operator==(const Span&) const = default;
  };
  using Spans = std::vector<Span>;

  /// Takes in `added`, and those it overlaps or meets.
  static void Join(Spans& spans, Span added);
  /// Columns that some of `area` lies over, clamped to the screen; empty where it lies beside it.
  std::pair<int, int> ColumnsUnder(const Rect& area) const;
  void UncoveredIn(int column, Span span, Spans& shown) const;

  float _screenWidth = 0;
  std::vector<Spans> _columns;
  /// Around all that is covered, so that what lies elsewhere is found at once.
  Rect _around{Vec2(kInfinity), Vec2(-kInfinity)};
  /// Kept from one call to the next, for their room.
  mutable std::vector<Rect> _shown;
  mutable Spans _spans;
  mutable Spans _previous;
};

}  // namespace engine
