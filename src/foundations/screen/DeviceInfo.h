#pragma once

#include "engine/core/Screen.h"
#include "foundations/screen/ScreenUtils.h"

namespace CoreUtils {

/// The screen's shape, as the shelf of other apps tells it apart.
class DeviceInfo {
 public:
  static bool IsIpad() { return ScreenUtils::GetAspectRatio() <= kLongestIpad; }
  static bool IsDeviceLandscape() { return Screen::Width() > Screen::Height(); }
  static bool IsDeviceRatioBiggerThan2() { return ScreenUtils::GetAspectRatio() > 2; }

 private:
  static constexpr double kLongestIpad = 1.61;
};

}  // namespace CoreUtils
