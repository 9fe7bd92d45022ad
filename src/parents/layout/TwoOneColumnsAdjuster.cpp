/*
 * Moves blocks between two containers to show them as two columns or as one. A layout update
 * compares the narrower of two widths with the threshold, joins or splits the blocks, and finally
 * limits the galleries to the resulting column width. The child order is the only record of where
 * a block came from, so joining and splitting must use matching position formulas.
 */
#include "parents/layout/TwoOneColumnsAdjuster.h"

#include <algorithm>

#include "engine/content/Schema.h"
#include "engine/core/Screen.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/layout/RectTransform.h"
#include "foundations/behaviours/SwipeableGallery.h"

namespace KelvoraUtils::KXToolkitAppIntegration::ForParents {
namespace {

constexpr float kAboveStackedText = 32;
constexpr float kBelowStackedText = 53;
constexpr float kBelowRow = 48;
constexpr float kRowHeight = 448;
constexpr float kNoPreferredHeight = -1;

/// Where a row's right block goes in the single column: 1, 2, 5, 6, 9, 10...
int JoinedPosition(int row) {
  return 4 * (row / 2) + row % 2 + 1;
}

// The inverse of JoinedPosition, counting from 0. With four rows the joined order is L0 R0 R1 L1
// L2 R2 R3 L3, so positions 1, 2, 5 and 6 go back to the right.
bool BelongsToTheRight(int joinedPosition) {
  return joinedPosition % 4 == 1 || joinedPosition % 4 == 2;
}

void Shape(GameObject& block, float above, float below, float height) {
  LayoutGroup& group = *block.Find<LayoutGroup>();
  group.SetPadding(&Padding::top, above);
  group.SetPadding(&Padding::bottom, below);
  block.Find<LayoutElement>()->SetPreferredHeight(height);
}

}  // namespace

void TwoOneColumnsAdjuster::Describe(Schema<TwoOneColumnsAdjuster>& schema) {
  schema.Base<Adjuster>();
  schema.Field("_switchThreshold", &TwoOneColumnsAdjuster::_switchThreshold);
  schema.Field("_leftContainer", &TwoOneColumnsAdjuster::_leftContainer);
  schema.Field("_rightContainer", &TwoOneColumnsAdjuster::_rightContainer);
}

void TwoOneColumnsAdjuster::UpdateLayout() {
  // A width equal to the threshold still gives two columns.
  if (std::min(RectTransform::Of(Owner()).Width(), AvailableWidth()) < _switchThreshold) {
    JoinColumns();
  } else {
    SplitColumns();
  }
  FitGalleries();
}

float TwoOneColumnsAdjuster::AvailableWidth() const {
  const Ref<GameObject> parent = Owner().Parent();
  if (!parent || !parent->Parent()) {
    Log::Warning("The columns {} have nothing to take their width from", Owner().Name());
    return Screen::Size().x;
  }
  return RectTransform::Of(*parent->Parent()).Width();
}

void TwoOneColumnsAdjuster::JoinColumns() const {
  _rightContainer->SetActive(false);
  int row = 0;
  for (const Ref<GameObject>& block : _rightContainer->Children()) {
    block->SetParent(_leftContainer, Keep::LocalPlace);
    // Rows must be inserted in ascending order, because a position counts the blocks already
    // placed before it.
    block->SetSiblingIndex(JoinedPosition(row++));
  }
  for (const Ref<GameObject>& block : _leftContainer->Children()) {
    // Sides alternate by row, so in the joined order the texts fall on the odd positions. Pictures
    // lose just their bottom padding and keep their height.
    if (block->SiblingIndex() % 2 == 1) {
      Shape(*block, kAboveStackedText, kBelowStackedText, kNoPreferredHeight);
    } else {
      block->Find<LayoutGroup>()->SetPadding(&Padding::bottom, 0);
    }
  }
}

void TwoOneColumnsAdjuster::SplitColumns() const {
  _rightContainer->SetActive(true);
  // Blocks on the right mean that the columns are already split.
  if (_rightContainer->ChildCount() > 0) {
    return;
  }
  // Going backwards, a block that leaves does not shift the positions still to be visited, and
  // inserting at 0 restores the order: R3, R2, R1, R0 arrive as R0 to R3.
  for (int position = _leftContainer->ChildCount() - 1; position >= 0; --position) {
    GameObject& block = _leftContainer->Child(position);
    Shape(block, 0, kBelowRow, kRowHeight);
    if (BelongsToTheRight(position)) {
      block.SetParent(_rightContainer, Keep::LocalPlace);
      block.SetSiblingIndex(0);
    }
  }
}

void TwoOneColumnsAdjuster::FitGalleries() const {
  // The widths read below must already reflect the columns just joined or split.
  Layout::RebuildNow(Owner());
  // The column's width also holds for a block that is hidden now and shown later.
  const float columnWidth = RectTransform::Of(*_leftContainer).Width();
  using KXToolkitUtilities::AppUtils::SwipeableGallery;
  for (const auto& gallery : Owner().FindAllInChildren<SwipeableGallery>(Search::All)) {
    gallery->ResetSize();
    RectTransform& rect = RectTransform::Of(gallery->Owner());
    // This limit just narrows: in a column of 600, a gallery of 900 becomes 600 and one of 400
    // stays.
    rect.SetWidth(std::min(rect.Width(), columnWidth));
  }
}

}  // namespace KelvoraUtils::KXToolkitAppIntegration::ForParents
