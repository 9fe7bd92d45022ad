/*
 * Shows a spinning circle and fades it out with its background, by request or after ten seconds.
 * Show resets whatever an earlier Show or Hide left behind, so it may be called at any moment.
 * Hide fades first and switches the object off last.
 */
#include "foundations/behaviours/Preloader.h"

#include "engine/content/Schema.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/widgets/Image.h"

namespace KelvoraUtils::KXToolkitUtilities::AppUtils {

namespace {

constexpr float kLongestSeconds = 10;
constexpr float kFadeSeconds = 0.3F;
constexpr Vec3 kFullTurn{0, 0, -360};

}  // namespace

void Preloader::Describe(Schema<Preloader>& schema) {
  schema.Field("_speed", &Preloader::_speed);
  schema.Field("_circle", &Preloader::_circle);
  schema.Action("Show", &Preloader::Show);
  schema.Action("Hide", &Preloader::Hide);
}

void Preloader::Show() {
  // An unfinished fade would otherwise go on to switch the object off.
  _fading.Kill();
  _circle->Find<Image>()->SetAlpha(1);
  Owner().Find<Image>()->SetAlpha(1);
  Owner().SetActive(true);

  // The old endless spin must end first, or a second one would run beside it.
  Tweens::Kill(_circle);
  _circle->SetLocalAngle(0);
  // The speed is the seconds for one turn, so a greater value spins more slowly.
  Tweens::LocalRotate(*_circle, kFullTurn, _speed, Tweens::Turn::Full)
      .Eased(Ease::Linear)
      .Looped(Tween::kForever);
  // Each Show starts the ten seconds anew.
  _givingUp.Kill();
  _givingUp = Tweens::After(this, kLongestSeconds, [this] { Hide(); });
}

void Preloader::Hide() {
  // Hide does not cancel the timer, so its late call may find the object already off or fading,
  // and ends here.
  if (!Owner().IsActiveSelf() || _fading.IsActive()) {
    return;
  }
  Tweens::Kill(_circle);
  _fading = Sequence(this);
  _fading.Append(Tweens::Fade(*_circle->Find<Image>(), 0, kFadeSeconds).Eased(Ease::InSine))
      .Join(Tweens::Fade(*Owner().Find<Image>(), 0, kFadeSeconds).Eased(Ease::InSine))
      .OnComplete([this] { Owner().SetActive(false); });
}

}  // namespace KelvoraUtils::KXToolkitUtilities::AppUtils
