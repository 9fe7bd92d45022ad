#pragma once

#include "engine/Scripting.h"

namespace KelvoraUtils::KXToolkitUtilities::ScreenUtils {

enum class ScreenType { Tablet, Phone, LongPhone };

/// What kind of screen this is, and how large. Nothing is cached, so answers follow the window.
class ScreenUtils {
 public:
  static constexpr float kCanvasHeight = 1080;

  /// In the units of a canvas that is `canvasHeight` high.
  static Vec2 ScreenSizeUI(float canvasHeight = kCanvasHeight);
  static float ScreenWidthUI(float multiplier = 1, float canvasHeight = kCanvasHeight);
  static float ScreenHeightUI(float multiplier = 1, float canvasHeight = kCanvasHeight);

  /// In world units, for a main camera that is centred on the origin; zero without a camera.
  static Vec2 ScreenSize();
  static float ScreenWidth(float multiplier = 1) { return ScreenSize().x * multiplier; }
  static float ScreenHeight(float multiplier = 1) { return ScreenSize().y * multiplier; }
  /// `x` and `y` are fractions of the screen, from its bottom left corner.
  static Vec3 GetScreenInWorldPoint(float x, float y);

  /// The long side over the short one.
  static float GetAspectRatio();

  /// By physical size and shape; never `LongPhone`.
  static ScreenType GetDeviceType();
  static bool IsThisPhone() { return GetDeviceType() == ScreenType::Phone; }

  /// By shape alone, so a small, squarish screen is both a tablet here and a phone above.
  static ScreenType GetScreenType();
  static bool IsTablet() { return GetScreenType() == ScreenType::Tablet; }

 private:
  static float DeviceDiagonalSizeInInches();
};

}  // namespace KelvoraUtils::KXToolkitUtilities::ScreenUtils

using KelvoraUtils::KXToolkitUtilities::ScreenUtils::ScreenType;
using KelvoraUtils::KXToolkitUtilities::ScreenUtils::ScreenUtils;
