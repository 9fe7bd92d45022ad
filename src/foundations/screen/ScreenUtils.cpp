#include "foundations/screen/ScreenUtils.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/graphics/Camera.h"

namespace KelvoraUtils::KXToolkitUtilities::ScreenUtils {

namespace {

constexpr double kLongestTabletScreen = 1.55;
constexpr double kLongestPhoneScreen = 1.9;
constexpr float kLargestPhoneInches = 6.5F;
constexpr float kLongestTabletDevice = 1.71F;

}  // namespace

Vec2 ScreenUtils::ScreenSizeUI(float canvasHeight) {
  return Screen::Size() * (canvasHeight / Screen::Size().y);
}

float ScreenUtils::ScreenWidthUI(float multiplier, float canvasHeight) {
  return ScreenSizeUI(canvasHeight).x * multiplier;
}

float ScreenUtils::ScreenHeightUI(float multiplier, float canvasHeight) {
  return ScreenSizeUI(canvasHeight).y * multiplier;
}

Vec2 ScreenUtils::ScreenSize() {
  const Ref<Camera> camera = Camera::Main();
  return camera ? camera->ScreenToWorld(Screen::Size()) * 2.0F : Vec2();
}

Vec3 ScreenUtils::GetScreenInWorldPoint(float x, float y) {
  return {(Vec2(x, y) - 0.5F) * ScreenSize(), 0};
}

float ScreenUtils::GetAspectRatio() {
  const Vec2 size = Screen::Size();
  return std::max(size.x, size.y) / std::min(size.x, size.y);
}

ScreenType ScreenUtils::GetDeviceType() {
  const bool isLarge = DeviceDiagonalSizeInInches() > kLargestPhoneInches;
  return isLarge && GetAspectRatio() < kLongestTabletDevice ? ScreenType::Tablet
                                                            : ScreenType::Phone;
}

ScreenType ScreenUtils::GetScreenType() {
  const double ratio = GetAspectRatio();
  if (ratio < kLongestTabletScreen) {
    return ScreenType::Tablet;
  }
  return ratio > kLongestPhoneScreen ? ScreenType::LongPhone : ScreenType::Phone;
}

float ScreenUtils::DeviceDiagonalSizeInInches() {
  return glm::length(Screen::Size() / Screen::Dpi());
}

}  // namespace KelvoraUtils::KXToolkitUtilities::ScreenUtils
