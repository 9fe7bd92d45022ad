#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace engine {

/// Puts the children in cells of one size, in reading order.
class GridLayout : public LayoutGroup {
 public:
  static void Describe(Schema<GridLayout>& schema);

  Vec2 CellSize() const { return _cellSize; }
  void SetCellSize(Vec2 size) { SetLayoutValue(_cellSize, size); }
  Vec2 Spacing() const { return _spacing; }
  void SetSpacing(Vec2 spacing) { SetLayoutValue(_spacing, spacing); }
  /// 0 for as many as fit.
  int Columns() const { return _columns; }
  void SetColumns(int columns) { SetLayoutValue(_columns, columns); }

  LayoutSize Measure(Axis axis) override;
  void Arrange(Axis axis) override;

 private:
  int ColumnsFor(int cells) const;
  /// Of all the cells together.
  float Length(int cells, Axis axis) const;

  Vec2 _cellSize{100, 100};
  Vec2 _spacing;
  int _columns = 0;
};

}  // namespace engine
