/*
 * Caps the frame rate for the whole application and rewrites the text each frame from a running
 * average.
 */
#include "foundations/utilities/FpsStats.h"

#include "engine/content/Schema.h"
#include "engine/text/Text.h"
#include "foundations/utilities/FrameRate.h"

namespace CoreUtils {
namespace {

constexpr int kTargetFrameRate = 60;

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
  // The average starts at 0, so the first readings are high: at a steady 60 it shows about 600,
  // then 316, and sinks towards 60.
  deltaTime = SmoothFrameTime(deltaTime);
  fpsText->SetText(fmt::format("FPS: {}", FramesPerSecond(deltaTime)));
}

}  // namespace CoreUtils
