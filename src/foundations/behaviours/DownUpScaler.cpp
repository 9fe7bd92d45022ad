/*
 * Runs the press and release animations of a button, both aimed at a scale fixed when the object
 * wakes.
 */
#include "foundations/behaviours/DownUpScaler.h"

#include "engine/content/Schema.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/widgets/Button.h"

namespace KelvoraUtils::KXToolkitUtilities::AppUtils {

void DownUpScaler::Describe(Schema<DownUpScaler>& schema) {
  schema.Field("_time", &DownUpScaler::_time);
  schema.Field("_scale", &DownUpScaler::_scale);
  schema.Field("_useOriginalScale", &DownUpScaler::_useOriginalScale);
}

void DownUpScaler::WhenAwake() {
  _button = Owner().Find<Button>();
  // Otherwise the resting scale stays 1 on every axis.
  if (_useOriginalScale) {
    _originScale = Owner().LocalScale();
  }
}

void DownUpScaler::OnPointerDown(const PointerEvent& /*event*/) {
  if (_button->IsInteractable()) {
    // With the defaults, a resting scale of 2 goes to 1.9.
    Tweens::Scale(Owner(), _originScale * _scale, _time).Eased(Ease::OutSine);
  }
}

void DownUpScaler::ScaleBack() {
  // The target is absolute, so a release followed by an exit still ends at the resting scale.
  Tweens::Scale(Owner(), _originScale, _time).Eased(Ease::InSine);
}

}  // namespace KelvoraUtils::KXToolkitUtilities::AppUtils
