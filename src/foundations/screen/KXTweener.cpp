#include "foundations/screen/KXTweener.h"

#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/layout/RectTransform.h"

namespace KelvoraUtils::KXToolkitUtilities::ScreenUtils {

namespace {

constexpr float kSlideSeconds = 0.3F;

}  // namespace

void KXTweener::ShowWithSlide(GameObject& item) {
  // First, since completing a slide out switches the panel off.
  Tweens::Complete(item);
  RectTransform& rect = RectTransform::Of(item);
  rect.SetAnchoredPosition({-rect.Width(), 0});
  item.SetActive(true);
  Tweens::AnchoredMoveX(rect, 0, kSlideSeconds).Eased(Ease::OutSine);
}

void KXTweener::HideWithSlide(GameObject& item) {
  item.SetActive(true);
  Tweens::Complete(item);
  RectTransform& rect = RectTransform::Of(item);
  Tweens::AnchoredMoveX(rect, -rect.Width(), kSlideSeconds).Eased(Ease::InSine).OnComplete([&item] {
    item.SetActive(false);
  });
}

}  // namespace KelvoraUtils::KXToolkitUtilities::ScreenUtils
