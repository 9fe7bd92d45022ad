/*
 * Starts one tween per call towards a stored place, on one axis chosen afresh from the two places.
 */
#include "foundations/behaviours/TweenMover.h"

#include "engine/content/Schema.h"
#include "engine/tween/Tweens.h"

namespace KelvoraUtils::KXToolkitUtilities::AppUtils {

void TweenMover::Describe(Schema<TweenMover>& schema) {
  schema.Field("_appearPosition", &TweenMover::_appearPosition);
  schema.Field("_hidePosition", &TweenMover::_hidePosition);
  schema.Field("_appearEase", &TweenMover::_appearEase);
  schema.Field("_hideEase", &TweenMover::_hideEase);
  schema.Field("_duration", &TweenMover::_duration);
  schema.Action("Show", &TweenMover::Show);
  schema.Action("Hide", &TweenMover::Hide);
  schema.Action("SetAppearPositionY", &TweenMover::SetAppearPositionY);
}

void TweenMover::SlideTo(Vec3 place, Ease ease) {
  // Both stored places decide the axis, so showing and hiding use the same one. Places (0, 5) and
  // (3, 9) move x alone and leave y as it is.
  if (_appearPosition.x != _hidePosition.x) {
    Tweens::MoveX(Owner(), place.x, _duration).Eased(ease);
  } else {
    Tweens::MoveY(Owner(), place.y, _duration).Eased(ease);
  }
}

}  // namespace KelvoraUtils::KXToolkitUtilities::AppUtils
