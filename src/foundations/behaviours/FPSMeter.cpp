/*
 * Updates a frame rate text every frame and reloads the active scene on a quick second tap.
 */
#include "foundations/behaviours/FPSMeter.h"

#include "engine/content/Scenes.h"
#include "engine/content/Schema.h"
#include "engine/text/Text.h"
#include "foundations/utilities/FrameRate.h"

namespace KelvoraUtils::KXToolkitUtilities::AppUtils {

namespace {

constexpr double kDoubleTapSeconds = 0.3;

}  // namespace

void FPSMeter::Describe(Schema<FPSMeter>& schema) {
  schema.Action("Restart", &FPSMeter::Restart);
}

void FPSMeter::WhenAwake() {
  _fps = Owner().Find<Text>();
}

void FPSMeter::EachFrame() {
  // The last smoothed time is fed back in, so the reading carries over from frame to frame.
  _deltaTime = CoreUtils::SmoothFrameTime(_deltaTime);
  _fps->SetText(fmt::format("fps: {}", CoreUtils::FramesPerSecond(_deltaTime)));
}

void FPSMeter::Restart() {
  if (Time::Now() - _lastTapTime < kDoubleTapSeconds) {
    Scenes::Load(Scenes::ActiveName());
  } else {
    // A late tap opens a new pair: of taps at 1.0, 1.5 and 1.7 seconds, the third reloads. The
    // first never does, as the last tap time starts at minus infinity.
    _lastTapTime = Time::Now();
  }
}

}  // namespace KelvoraUtils::KXToolkitUtilities::AppUtils
