#include "foundations/behaviours/FPSMeter.h"

#include <cmath>

#include "engine/content/Scenes.h"
#include "engine/content/Schema.h"
#include "engine/text/Text.h"

namespace KelvoraUtils::KXToolkitUtilities::AppUtils {

namespace {

constexpr float kSmoothing = 0.1F;
constexpr double kDoubleTapSeconds = 0.3;

}  // namespace

void FPSMeter::Describe(Schema<FPSMeter>& schema) {
  schema.Action("Restart", &FPSMeter::Restart);
}

void FPSMeter::WhenAwake() {
  _fps = Owner().Find<Text>();
}

void FPSMeter::EachFrame() {
  _deltaTime = Lerp(_deltaTime, Time::Delta(), kSmoothing);
  _fps->SetText(fmt::format("fps: {:.0f}", std::ceil(1 / _deltaTime)));
}

void FPSMeter::Restart() {
  if (Time::Now() - _lastTapTime < kDoubleTapSeconds) {
    Scenes::Load(Scenes::ActiveName());
  } else {
    _lastTapTime = Time::Now();
  }
}

}  // namespace KelvoraUtils::KXToolkitUtilities::AppUtils
