/*
 * Slides the driving controls in and out and switches their elements on and off. The _showed flag
 * makes repeated calls to Show or Hide do nothing, whereas ToggleState and ToggleUIElements act
 * directly and leave the flag alone.
 */
#include "run/controls/GasAndPedalUI.h"

#include <utility>

#include "engine/content/Schema.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/layout/RectTransform.h"

namespace {

constexpr float s_hidePosition = -380;
constexpr float s_showPosition = -220;
constexpr float s_animationDuration = 1;

}  // namespace

void GasAndPedalUI::Describe(Schema<GasAndPedalUI>& schema) {
  schema.Field("_uiElements", &GasAndPedalUI::_uiElements);
  schema.Action("Show", &GasAndPedalUI::Show);
  schema.Action("Hide", &GasAndPedalUI::Hide);
  schema.Action("ToggleState", &GasAndPedalUI::ToggleState);
  schema.Action("ToggleUIElements", &GasAndPedalUI::ToggleUIElements);
}

void GasAndPedalUI::Show() {
  if (!std::exchange(_showed, true)) {
    // The elements go on before the slide, so that they are seen coming in.
    ToggleUIElements(true);
    ToggleState(true);
  }
}

void GasAndPedalUI::Hide() {
  if (std::exchange(_showed, false)) {
    // The elements go off only when the slide is complete, so that they stay visible on the way
    // out.
    ToggleState(false).OwnedBy(this).OnComplete([this] { ToggleUIElements(false); });
  }
}

Tween GasAndPedalUI::ToggleState(bool show) {
  // Two slides at once would both set the panel's height.
  _slide.Kill();
  _slide = Tweens::AnchoredMoveY(RectTransform::Of(Owner()), show ? s_showPosition : s_hidePosition,
                                 s_animationDuration);
  return _slide;
}

void GasAndPedalUI::ToggleUIElements(bool state) const {
  for (const Ref<GameObject>& element : _uiElements) {
    element->SetActive(state);
  }
}

void GasAndPedalUI::WhenAwake() {
  Instance = this;
  Show();
}
