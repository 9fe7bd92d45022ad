#include "parents/update/HorizontalRectShrinker.h"

#include <algorithm>

#include "engine/content/Schema.h"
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

void RectMaxSizeSetter::EachLateFrame() {
  float widest = 0;
  for (const Ref<HorizontalRectShrinker>& shrinker : _buttonShrinkers) {
    widest = std::max(widest, shrinker->PreferredHorizontalSize());
  }
  for (const Ref<HorizontalRectShrinker>& shrinker : _buttonShrinkers) {
    shrinker->SetTargetHorizontalSize(widest);
  }
}

}  // namespace Kelvora::UpdateApp
