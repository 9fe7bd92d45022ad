/*
 * Compares the saved progress with that of the frame before and prints it as JSON, at changes and
 * at a steady beat. It also slows the game after a change, so that real time passes for work in
 * other threads.
 */
#include "monkey/ProgressJournal.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include "engine/Scripting.h"
#include "engine/content/Scenes.h"
#include "foundations/curtains/ScreenTransition.h"
#include "services/progress/SaveProfil.h"
#include "services/progress/Variables.h"

namespace {

constexpr std::chrono::microseconds kFrameTime(1'000'000 / 60);
constexpr int kFramesPerLine = 6;
constexpr int kRealTimeFrames = 75;

Json Progress() {
  Json colours = Json::Array();
  for (int vehicle = 0; vehicle < std::ssize(Variables::CarJump); ++vehicle) {
    colours.Add(SaveProfil::LoadColor(vehicle));
  }
  return Json::Object({{"vehicle", SaveProfil::LoadIdTransport()},
                       {"colours", colours},
                       {"coins", SaveProfil::LoadCoin()},
                       {"pieces", SaveProfil::LoadCardStage()},
                       {"pieces_shown", SaveProfil::LoadCardAnim()}});
}

}  // namespace

void ProgressJournal::Note() {
  ++_frames;
  if (Json progress = Progress(); progress != _progress) {
    // The first reading is no change. At -75 the wait is already over, as -75 + 75 = 0 lies before
    // frame 1.
    _frameOfChange = _progress.IsNull() ? -kRealTimeFrames : _frames;
    _progress = std::move(progress);
  }
  // The steady lines fall on frames 1, 7, 13 and so on.
  if (_frameOfChange == _frames || _frames % kFramesPerLine == 1) {
    const Json line = Json::Object(
        {{"frame", _frames}, {"scene", Scenes::ActiveName()}, {"progress", _progress}});
    fmt::print("{}\n", line.ToText());
    // Output to a pipe is buffered, and a killed process would take unflushed lines with it.
    std::fflush(stdout);
  }
  // Behind the blinds, too, the game waits for other threads.
  if (_frames < _frameOfChange + kRealTimeFrames || ScreenTransition::IsShown()) {
    // After a change at frame 100, frames 100 to 174 each sleep here.
    std::this_thread::sleep_for(kFrameTime);
  }
}
