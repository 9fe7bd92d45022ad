/*
 * Switches page rows between a side-by-side and a stacked form. A layout update enters through the
 * base class, which sets the direction of the object's group and then hands the same flag to the
 * derived class's Arrange. That step adjusts alignment, gaps and, for the two-container row, the
 * order of children. The adjusters remember no earlier form, so Arrange must write a value for
 * both cases.
 */
#include "parents/layout/RowAdjusters.h"

#include "engine/content/Schema.h"
#include "engine/text/Text.h"
#include "foundations/kit/AdaptiveLayoutGroup.h"

namespace KelvoraUtils::KXToolkitAppIntegration::ForParents {
namespace {

constexpr float kCalloutGap = 16;
constexpr float kFooterGap = 40;
constexpr float kStackedColumnsGap = 32;
constexpr float kColumnsGap = 21;
constexpr float kBelowStackedColumns = 60;
constexpr float kBelowColumns = 32;

/// Wrapped lines fill the group, so they must be aligned as well.
void AlignWords(LayoutGroup& group, Align align) {
  group.SetAlignment(align);
  for (const Ref<Text>& text : group.Owner().FindAllInChildren<Text>()) {
    text->SetAlignment(align);
  }
}

}  // namespace

void RowAdjuster::UpdateLayout() {
  // The group has to be on the same object as the adjuster, since it is looked up there without a
  // null check.
  Owner().Find<KXToolkitUIElements::UIKit::AdaptiveLayoutGroup>()->SetIsVertical(IsVerticalPhone());
  Arrange(IsVerticalPhone());
}

void CalloutAdjuster::Describe(Schema<CalloutAdjuster>& schema) {
  schema.Base<Adjuster>();
  schema.Field("_leftContainer", &CalloutAdjuster::_leftContainer);
  schema.Field("_leftHeading", &CalloutAdjuster::_leftHeading);
  schema.Field("_leftParagraph", &CalloutAdjuster::_leftParagraph);
  schema.Field("_rightContainer", &CalloutAdjuster::_rightContainer);
}

void CalloutAdjuster::Arrange(bool isStacked) {
  _rightContainer->SetAlignment(isStacked ? Align::Center : Align::Right);
  // The zero matters: it takes back the gap of 16 when a stacked callout returns to a row.
  _rightContainer->SetPadding(&Padding::top, isStacked ? kCalloutGap : 0);
  _leftContainer->SetAlignment(isStacked ? Align::Center : Align::Left);
  AlignWords(*_leftHeading, isStacked ? Align::Top : Align::TopLeft);
  AlignWords(*_leftParagraph, isStacked ? Align::Top : Align::TopLeft);
}

void ColumnAdjuster::Describe(Schema<ColumnAdjuster>& schema) {
  schema.Base<Adjuster>();
  schema.Field("_topContainer", &ColumnAdjuster::_topContainer);
  schema.Field("_bottomContainer", &ColumnAdjuster::_bottomContainer);
  schema.Field("_leftContainer", &ColumnAdjuster::_leftContainer);
  schema.Field("_rightContainer", &ColumnAdjuster::_rightContainer);
}

// The four fields name two objects twice, once by their place in the column and once by their
// place in the row. A container may thus be at the bottom of the column and on the left of the
// row.
void ColumnAdjuster::Arrange(bool isStacked) {
  Owner().Find<LayoutGroup>()->SetPadding(&Padding::bottom,
                                          isStacked ? kBelowStackedColumns : kBelowColumns);
  (isStacked ? _topContainer : _leftContainer)->SetSiblingIndex(0);
  (isStacked ? _bottomContainer : _rightContainer)->SetSiblingIndex(Owner().ChildCount());

  // The bottom container keeps the distance, on the side that faces the other.
  LayoutGroup& bottom = *_bottomContainer->Find<LayoutGroup>();
  // Setting the whole padding also drops the gap left by the other form. If the bottom container
  // is the left one, its gap is 32 at the top when stacked and 21 on its right in a row.
  if (isStacked) {
    bottom.SetPadding({.top = kStackedColumnsGap});
  } else if (_bottomContainer == _rightContainer) {
    bottom.SetPadding({.left = kColumnsGap});
  } else {
    bottom.SetPadding({.right = kColumnsGap});
  }
}

void FooterAdjuster::Describe(Schema<FooterAdjuster>& schema) {
  schema.Base<Adjuster>();
  schema.Field("_leftContainer", &FooterAdjuster::_leftContainer);
  schema.Field("_rightContainer", &FooterAdjuster::_rightContainer);
}

void FooterAdjuster::Arrange(bool isStacked) {
  _rightContainer->SetAlignment(isStacked ? Align::Center : Align::Right);
  _leftContainer->SetAlignment(isStacked ? Align::Center : Align::Left);
  _leftContainer->SetPadding(&Padding::bottom, isStacked ? kFooterGap : 0);
}

}  // namespace KelvoraUtils::KXToolkitAppIntegration::ForParents
