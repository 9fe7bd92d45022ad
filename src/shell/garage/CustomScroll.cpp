#include "shell/garage/CustomScroll.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/layout/RectTransform.h"

namespace CoreUtils::CustomScrollView {

void CustomScroll::OnPointerDown(const PointerEvent& event) {
  if (IsTouchEnabled()) {
    Tweens::Kill(scrollRect->Owner());
  }
  SnapCarousel::OnPointerDown(event);
}

void CustomScroll::OnPointerUp(const PointerEvent& event) {
  SnapCarousel::OnPointerUp(event);
  // A touch that caught the row and chose nothing must not leave it between two items.
  if (IsTouchEnabled() && nearestObjectInCenter && !Tweens::IsTweening(scrollRect->Owner())) {
    SlideToMiddle(*nearestObjectInCenter);
  }
}

}  // namespace CoreUtils::CustomScrollView
