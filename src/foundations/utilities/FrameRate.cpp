#include "foundations/utilities/FrameRate.h"

#include <cmath>

#include "engine/Scripting.h"

namespace CoreUtils {
namespace {

constexpr float kSmoothing = 0.1F;
/// The smoothed time stalls just short of a steady one, which would round 30 up to 31.
constexpr float kRoundingSlack = 0.001F;
/// Seconds. While the game is paused the smoothed time falls towards nothing.
constexpr float kShortestFrame = 1e-6F;

}  // namespace

float SmoothFrameTime(float smoothed) {
  return Lerp(smoothed, Time::Delta(), kSmoothing);
}

int FramesPerSecond(float frameTime) {
  if (frameTime < kShortestFrame) {
    return 0;
  }
  return static_cast<int>(std::ceil(1 / frameTime - kRoundingSlack));
}

}  // namespace CoreUtils
