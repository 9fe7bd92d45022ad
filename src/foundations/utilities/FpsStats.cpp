#include "foundations/utilities/FpsStats.h"

#include <cmath>

#include "engine/content/Schema.h"
#include "engine/text/Text.h"

namespace CoreUtils {
namespace {

constexpr int kTargetFrameRate = 60;
constexpr float kSmoothing = 0.1F;
/// The smoothed time stalls just short of a steady one, which would round 30 up to 31.
constexpr float kRoundingSlack = 0.001F;

}  // namespace

void FpsStats::Describe(Schema<FpsStats>& schema) {
  schema.Field("fpsText", &FpsStats::fpsText);
}

void FpsStats::WhenStarted() {
  Screen::SetTargetFrameRate(kTargetFrameRate);
  Owner().KeepAcrossScenes();
  Owner().SetName("FPSCanvasDD");
}

void FpsStats::EachFrame() {
  deltaTime += (Time::Delta() - deltaTime) * kSmoothing;
  fpsText->SetText(fmt::format("FPS: {}", std::ceil(1 / deltaTime - kRoundingSlack)));
}

}  // namespace CoreUtils
