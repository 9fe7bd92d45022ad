/*
 * Toggles the state button of its object and slides a knob to the mirrored x position.
 */
#include "foundations/kit/Switcher.h"

#include "engine/content/Schema.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/layout/RectTransform.h"
#include "foundations/kit/StateButton.h"

namespace KelvoraUtils::KXToolkitUIElements::UIKit {

namespace {

constexpr float kSlideSeconds = 0.2F;

}  // namespace

void Switcher::Describe(Schema<Switcher>& schema) {
  schema.Field("_slider", &Switcher::_slider);
  schema.Action("ChangeState", &Switcher::ChangeState);
}

void Switcher::ChangeState() {
  Owner().Find<StateButton>()->ChangeState();
  // In mid-slide the target is negated, not the position: a knob at 10 on its way to 40 turns back
  // to -40. At rest the real position is used, which also supplies the first value. IsActive has
  // to be read before the slide is killed.
  _restingX = -(_slide.IsActive() ? _restingX : _slider->AnchoredPosition().x);
  _slide.Kill();
  _slide = Tweens::AnchoredMoveX(*_slider, _restingX, kSlideSeconds).Eased(Ease::OutSine);
}

}  // namespace KelvoraUtils::KXToolkitUIElements::UIKit
