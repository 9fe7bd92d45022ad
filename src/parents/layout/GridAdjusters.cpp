/*
 * Sizes the cells of a grid from the width of its parent whenever the layout is updated. Both
 * adjusters choose a number of columns and leave the widths to `SetColumns`; the three-column one
 * then measures its cells to find their height.
 */
#include "parents/layout/GridAdjusters.h"

#include <algorithm>

#include "engine/content/Schema.h"
#include "engine/core/Screen.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/RectTransform.h"
#include "foundations/screen/ScreenUtils.h"

namespace KelvoraUtils::KXToolkitAppIntegration::ForParents {
namespace {

constexpr float kOneColumnAspect = 2.5F;
constexpr float kTwoColumnsAspect = 1.7F;
constexpr float kRowSpacing = 48;

float ParentWidth(const GameObject& object) {
  if (!object.Parent()) {
    Log::Warning("The grid {} has no parent to take its width from", object.Name());
    return Screen::Size().x;
  }
  return RectTransform::Of(*object.Parent()).Width();
}

/// The columns share the parent's width within its padding.
void SetColumns(GridLayout& grid, int columns) {
  const Ref<GameObject> parent = grid.Owner().Parent();
  const Ref<LayoutGroup> group = parent ? parent->Find<LayoutGroup>() : nullptr;
  const float paddings = group ? group->GetPadding().Total(Axis::Horizontal) : 0;
  const auto count = static_cast<float>(columns);
  // With three columns, a parent 1000 wide, paddings of 40 and a spacing of 30, the room is 1000 -
  // 40 - 60 = 900, so each cell is 300 wide.
  const float room = ParentWidth(grid.Owner()) - paddings - grid.Spacing().x * (count - 1);
  grid.SetColumns(columns);
  grid.SetCellSize({room / count, grid.CellSize().y});
}

// Both limits are exclusive: an upright aspect of exactly 2.5 still gives two columns. A
// horizontal screen gets three whatever its aspect.
int FlexibleColumns(bool isVertical) {
  const float aspect = ::ScreenUtils::GetAspectRatio();
  if (isVertical && aspect > kOneColumnAspect) {
    return 1;
  }
  return isVertical && aspect > kTwoColumnsAspect ? 2 : 3;
}

}  // namespace

void FlexibleGrid3in1Adjuster::UpdateLayout() {
  GridLayout& grid = *Owner().Find<GridLayout>();
  SetColumns(grid, FlexibleColumns(IsVertical()));
  // The heights of texts follow from their new widths.
  Layout::RebuildNow(Owner());
  // A grid without children ends with cells of height 0.
  float tallest = 0;
  for (const Ref<GameObject>& cell : Owner().Children()) {
    tallest = std::max(tallest, Layout::Measure(*cell, Axis::Vertical).preferred);
  }
  grid.SetCellSize({grid.CellSize().x, tallest});
}

void Grid2in1Adjuster::Describe(Schema<Grid2in1Adjuster>& schema) {
  schema.Base<Adjuster>();
  schema.Field("_idealCellSize", &Grid2in1Adjuster::_idealCellSize);
}

void Grid2in1Adjuster::UpdateLayout() {
  GridLayout& grid = *Owner().Find<GridLayout>();
  grid.SetSpacing({grid.Spacing().x, kRowSpacing});
  // With an ideal size of 400, a parent 800 wide gets two columns and one of 799 gets one.
  SetColumns(grid, ParentWidth(Owner()) < 2 * _idealCellSize ? 1 : 2);
}

}  // namespace KelvoraUtils::KXToolkitAppIntegration::ForParents
