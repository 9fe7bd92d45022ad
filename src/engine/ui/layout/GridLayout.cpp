/*
 * Derives the number of columns from the room or from the fixed setting, and from that both the
 * size it asks for and the place of each cell. Even the height depends on the width that the group
 * has, so widths must be set before heights are measured or arranged.
 */
#include "engine/ui/layout/GridLayout.h"

#include <algorithm>

#include "engine/content/Schema.h"

namespace engine {
namespace {

/// Units. Cells that were cut to fill the width exactly still count as fitting.
constexpr float kFitTolerance = 0.01F;

}  // namespace

void GridLayout::Describe(Schema<GridLayout>& schema) {
  schema.Base<LayoutGroup>();
  schema.Field("cell", &GridLayout::_cellSize);
  schema.Field("spacing", &GridLayout::_spacing);
  schema.Field("columns", &GridLayout::_columns);
}

LayoutSize GridLayout::Measure(Axis axis) {
  const float padding = GetPadding().Total(axis);
  const float length = Length(static_cast<int>(Members().size()), axis) + padding;
  // A grid that is free to wrap can shrink to a single column.
  const bool canWrap = axis == Axis::Horizontal && _columns <= 0;
  return {.min = canWrap ? _cellSize.x + padding : length, .preferred = length};
}

void GridLayout::Arrange(Axis axis) {
  const std::vector<Ref<RectTransform>> members = Members();
  const int cells = static_cast<int>(members.size());
  const int columns = ColumnsFor(cells);
  const float start = StartOf(Length(cells, axis), axis);
  for (int i = 0; i < cells; ++i) {
    const int column = i % columns;
    const int row = i / columns;
    const Vec2 offset = Vec2(column, row) * (_cellSize + _spacing);
    members[i]->PlaceFromEdge(axis, start + Along(offset, axis), Along(_cellSize, axis));
  }
}

int GridLayout::ColumnsFor(int cells) const {
  const float pitch = std::max(_cellSize.x + _spacing.x, 1.0F);
  // The last column has no spacing after it, so one spacing is added to the room: 320 with cells
  // of 100 and spacing 10 gives 330 / 110 = 3.
  const int fitting =
      static_cast<int>((Room(Axis::Horizontal) + _spacing.x + kFitTolerance) / pitch);
  // At least 1, since callers divide by it, even with no cells.
  return std::max(std::min(_columns > 0 ? _columns : fitting, cells), 1);
}

float GridLayout::Length(int cells, Axis axis) const {
  if (cells == 0) {
    return 0;
  }
  const int columns = ColumnsFor(cells);
  const int rows = (cells + columns - 1) / columns;
  return Along(Vec2(columns, rows) * (_cellSize + _spacing) - _spacing, axis);
}

}  // namespace engine
