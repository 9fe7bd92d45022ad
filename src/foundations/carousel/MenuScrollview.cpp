/*
 * Adds scrolling by code to the snapping row. The frame update hands a horizontal row to
 * `TurnRing`, which reorders the children, so neighbours are looked up by sibling index at the
 * time of the call and not by the order in which items were given. `ScrollToItem` names the new
 * middle item at once, even when the row has yet to slide there.
 */
#include "foundations/carousel/MenuScrollview.h"

#include <cmath>

#include "engine/content/Schema.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/layout/RectTransform.h"
#include "foundations/carousel/ItemRing.h"

namespace CoreUtils::CustomScrollView {

namespace {

constexpr int kSortingOrder = 100;
constexpr float kVerticalSecondsPerItem = 0.6F;

}  // namespace

MenuScrollview::MenuScrollview()
    : SnapCarousel({.sortingOrder = kSortingOrder, .itemSortingOrder = kSortingOrder}) {}

void MenuScrollview::Describe(Schema<MenuScrollview>& schema) {
  schema.Field("orientation", &MenuScrollview::orientation);
  schema.Field("scrollEase", &MenuScrollview::scrollEase);
  schema.Action("SetTouchEnabled", &MenuScrollview::SetTouchEnabled);
}

void MenuScrollview::EachFrame() {
  if (orientation == Orientation::Horizontal && scrollRect &&
      scrollRect->Owner().ChildCount() > 1) {
    TurnRing(scrollRect->Owner(), Spacing());
  }
}

void MenuScrollview::ScrollToItem(const Ref<GameObject>& menuItemGO, bool withAnimation,
                                  float speedMove) {
  if (menuItemGO) {
    MoveToMenuItem(*menuItemGO, withAnimation, speedMove);
  }
}

void MenuScrollview::MoveToMenuItem(GameObject& item, bool withAnimation, float moveSpeed) {
  nearestObjectInCenter = item;
  const float place = Along(RectTransform::Of(item).AnchoredPosition(), ScrollAxis());
  Vec2 target = scrollRect->AnchoredPosition();
  // An item at 300 in the row comes to the middle when the row stands at -300.
  Along(target, ScrollAxis()) = -place;
  if (!withAnimation) {
    scrollRect->SetAnchoredPosition(target);
    return;
  }
  const float secondsPerItem =
      orientation == Orientation::Horizontal ? moveSpeed : kVerticalSecondsPerItem;
  // An item 600 from the row's origin, with 200 between items and 0.3 seconds per item, takes 0.9
  // seconds.
  Tweens::AnchoredMove(*scrollRect, target, std::abs(place / distanceBtwContents * secondsPerItem))
      .Eased(GetEase());
}

Ref<GameObject> MenuScrollview::GetObjectRelativeToCenter(int relativeIndex) const {
  if (!nearestObjectInCenter) {
    return nullptr;
  }
  const int index = nearestObjectInCenter->SiblingIndex() + relativeIndex;
  if (index < 0 || index >= scrollRect->Owner().ChildCount()) {
    return nullptr;
  }
  return scrollRect->Owner().Child(index);
}

Ref<GameObject> MenuScrollview::Neighbour(int step) const {
  if (!nearestObjectInCenter) {
    return nullptr;
  }
  const int count = scrollRect->Owner().ChildCount();
  // Adding `count` keeps the index from going negative: from item 0 of 5, a step of -1 gives 4.
  return scrollRect->Owner().Child((nearestObjectInCenter->SiblingIndex() + step + count) % count);
}

}  // namespace CoreUtils::CustomScrollView
