#pragma once

#include "engine/Scripting.h"
#include "engine/tween/Tween.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace KelvoraUtils::KXToolkitUIElements::UIKit {

/// A slide switch: the state button of its object, with a knob that mirrors about its anchor.
class Switcher : public Component {
 public:
  static void Describe(Schema<Switcher>& schema);

  void ChangeState();

 private:
  Ref<RectTransform> _slider;
  /// Where the knob is going, so that a change in mid-slide still ends at one of the two ends.
  float _restingX = 0;
  Tween _slide;
};

}  // namespace KelvoraUtils::KXToolkitUIElements::UIKit
