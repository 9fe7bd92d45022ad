#pragma once

#include "engine/Scripting.h"
#include "engine/tween/Ease.h"

namespace KelvoraUtils::KXToolkitUtilities::AppUtils {

/// Slides its object between two places of the world: along x when they differ in x, else along y.
class TweenMover : public Component {
 public:
  static void Describe(Schema<TweenMover>& schema);

  void Show() { SlideTo(_appearPosition, _appearEase); }
  void Hide() { SlideTo(_hidePosition, _hideEase); }
  void SetAppearPositionY(float y) { _appearPosition.y = y; }
  float Duration() const { return _duration; }

 private:
  void SlideTo(Vec3 place, Ease ease);

  Vec3 _appearPosition;
  Vec3 _hidePosition;
  Ease _appearEase = Ease::OutSine;
  Ease _hideEase = Ease::InSine;
  float _duration = 0.5F;
};

}  // namespace KelvoraUtils::KXToolkitUtilities::AppUtils
