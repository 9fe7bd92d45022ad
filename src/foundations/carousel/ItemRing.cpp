/*
 * Counts the items on each side of x = 0, shifts one end item when the sides are out of balance,
 * and then blanks the distant ones. One call moves one item at most, so a row far out of balance
 * needs several calls.
 */
#include "foundations/carousel/ItemRing.h"

#include <cmath>
#include <vector>

#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/layout/RectTransform.h"
#include "foundations/screen/ScreenUtils.h"

namespace CoreUtils::CustomScrollView {

namespace {

constexpr int kBaseOrder = 2000;
constexpr int kOrderStep = 10;
/// On each side of the middle, in heights of the view.
constexpr float kVisibleReach = 1.5F;

void PlaceBeside(GameObject& item, GameObject& neighbour, float side, float spacing) {
  const RectTransform& rect = RectTransform::Of(neighbour);
  RectTransform::Of(item).SetAnchoredPosition(rect.AnchoredPosition() +
                                              Vec2(side * (rect.Width() + spacing), 0));
}

}  // namespace

void TurnRing(GameObject& holder, float spacing) {
  const std::vector<Ref<GameObject>> items = holder.Children();
  int left = 0;
  int right = 0;
  for (const Ref<GameObject>& item : items) {
    // In a row of five with the third at 0, the orders are 2010, 2020, 1990, 1980, 1970.
    const int steps = item->Position().x < 0 ? ++left : -++right;
    item->Find<Canvas>()->SetSortingOrder(kBaseOrder + kOrderStep * steps);
  }

  // The item at 0 counts as right, so right may lead by one. Without that slack an item could hop
  // from end to end on successive calls.
  if (right > left + 1) {
    items.back()->SetSiblingIndex(0);
    PlaceBeside(*items.back(), *items.front(), -1, spacing);
  } else if (right < left) {
    items.front()->SetSiblingIndex(holder.ChildCount());
    PlaceBeside(*items.front(), *items.back(), 1, spacing);
  }

  const float reach = ScreenUtils::ScreenHeight(kVisibleReach);
  for (const Ref<GameObject>& item : items) {
    item->Find<CanvasGroup>()->SetAlpha(std::abs(item->Position().x) < reach ? 1 : 0);
  }
}

}  // namespace CoreUtils::CustomScrollView
