#pragma once

#include "engine/Scripting.h"
#include "engine/tween/Tween.h"

namespace KelvoraUtils::KXToolkitUtilities::AppUtils {

/// A spinner over the image of its object. It goes away by itself when nobody hides it.
class Preloader : public Component {
 public:
  static void Describe(Schema<Preloader>& schema);

  void Show();
  void Hide();

 private:
  /// Seconds per turn.
  float _speed = 1;
  Ref<GameObject> _circle;
  Sequence _fading;
  /// Each show gives up on its own time, not an earlier show's.
  Tween _givingUp;
};

}  // namespace KelvoraUtils::KXToolkitUtilities::AppUtils
