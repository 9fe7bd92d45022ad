/*
 * Keeps a group of buttons equally wide. Late in each frame RectMaxSizeSetter takes the largest
 * preferred width, caps it at the room in the row and hands the result to every shrinker as its
 * target. A shrinker applies that target when the layout arranges its horizontal axis.
 */
#include "parents/update/HorizontalRectShrinker.h"

#include <algorithm>
#include <limits>

#include "engine/content/Schema.h"
#include "engine/ui/layout/LinearLayout.h"
#include "engine/ui/layout/RectTransform.h"

namespace Kelvora::UpdateApp {

void HorizontalRectShrinker::Describe(Schema<HorizontalRectShrinker>& schema) {
  schema.Field("_targetHorizontalSize", &HorizontalRectShrinker::_targetHorizontalSize);
}

float HorizontalRectShrinker::PreferredHorizontalSize() const {
  return Layout::Measure(Owner(), Axis::Horizontal).preferred;
}

void HorizontalRectShrinker::Arrange(Axis axis) {
  if (axis == Axis::Horizontal) {
    const bool hasTarget = _targetHorizontalSize >= 0;
    RectTransform::Of(Owner()).SetWidth(hasTarget ? _targetHorizontalSize
                                                  : PreferredHorizontalSize());
  }
}

void RectMaxSizeSetter::Describe(Schema<RectMaxSizeSetter>& schema) {
  schema.Field("_buttonShrinkers", &RectMaxSizeSetter::_buttonShrinkers);
}

// For example, a row 600 wide with spacing 20, padding of 10 on both sides and two shown buttons
// gives (600 - 20 - 20) / 2 = 280 each.
float RectMaxSizeSetter::RoomForEach() const {
  const auto shown = std::ranges::count_if(
      _buttonShrinkers, [](const auto& shrinker) { return shrinker->IsActiveAndEnabled(); });
  const Ref<HorizontalLayout> row = Owner().Find<HorizontalLayout>();
  // Avoids a division by zero, and the infinite room leaves the widest button's width uncapped.
  if (shown == 0 || !row) {
    return std::numeric_limits<float>::infinity();
  }
  const float gaps = row->Spacing() * static_cast<float>(shown - 1);
  const float padding = row->GetPadding().left + row->GetPadding().right;
  return (RectTransform::Of(Owner()).Width() - gaps - padding) / static_cast<float>(shown);
}

void RectMaxSizeSetter::EachLateFrame() {
  float widest = 0;
  for (const Ref<HorizontalRectShrinker>& shrinker : _buttonShrinkers) {
    widest = std::max(widest, shrinker->PreferredHorizontalSize());
  }
  // Labels that are too long for the row shrink within their buttons.
  widest = std::min(widest, RoomForEach());
  for (const Ref<HorizontalRectShrinker>& shrinker : _buttonShrinkers) {
    shrinker->SetTargetHorizontalSize(widest);
  }
}

}  // namespace Kelvora::UpdateApp
