#pragma once

#include "engine/Scripting.h"

namespace KelvoraUtils::KXToolkitUtilities::ScreenUtils {

/// Slides side panels in and out past the left edge.
class KXTweener {
 public:
  static void ShowWithSlide(GameObject& item);
  /// Switches the panel off once it is out.
  static void HideWithSlide(GameObject& item);
};

}  // namespace KelvoraUtils::KXToolkitUtilities::ScreenUtils
