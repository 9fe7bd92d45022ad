/*
 * Switches the object on before its window grows, and off only after the window has shrunk.
 */
#include "foundations/behaviours/Popup.h"

#include "engine/content/Schema.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"

namespace KelvoraUtils::KXToolkitUtilities::AppUtils {

namespace {

constexpr float kScaleSeconds = 0.3F;

}  // namespace

void Popup::Describe(Schema<Popup>& schema) {
  schema.Field("_window", &Popup::_window);
  schema.Action("Show", &Popup::Show);
  schema.Action("Hide", &Popup::Hide);
}

void Popup::Show() {
  // Set before SetActive, because WhenAwake may run inside that call and read it.
  _wasShown = true;
  // A shrink still under way would otherwise switch the object off when it completes.
  _scaling.Kill();
  Owner().SetActive(true);
  if (_window) {
    _window->SetLocalScale(0);
    _scaling = Tweens::Scale(*_window, 1, kScaleSeconds).Eased(Ease::OutBack);
  }
}

void Popup::Hide() {
  // With no window there is nothing to animate, so the object goes at once.
  if (!_window) {
    Owner().SetActive(false);
    return;
  }
  _scaling.Kill();
  _scaling = Tweens::Scale(*_window, 0, kScaleSeconds).Eased(Ease::InBack).OwnedBy(this);
  _scaling.OnComplete([this] { Owner().SetActive(false); });
}

}  // namespace KelvoraUtils::KXToolkitUtilities::AppUtils
