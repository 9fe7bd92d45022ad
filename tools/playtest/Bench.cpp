/*
 * Wraps each frame of the app in clocks and collects the figures for a JSON report. `RunFrame`
 * advances the app through `Step`, feeds scene times and memory for every frame, and adds frame
 * times only while a level is in view. `Mark` closes a stretch of memory readings under a name,
 * and `Shoot` writes numbered pictures. `Report` reads what has gathered so far and may be called
 * whether or not the run finished.
 */
#include "playtest/Bench.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Scenes.h"
#include "engine/graphics/PictureFormats.h"
#include "engine/graphics/Stage.h"
#include "foundations/curtains/ScreenTransition.h"
#include "parents/update/UpdateAppRequestDataService.h"
#include "playtest/Coverage.h"
#include "playtest/Usage.h"
#include "services/progress/Variables.h"

namespace {

constexpr float kFrameSeconds = 1.0F / 60;
constexpr double kSecondsBetweenShots = 5;
constexpr int kFramesBetweenMemoryReadings = 10;
constexpr int kFramesBetweenCounts = 10;

// Keeps two decimals: 16.6667 becomes 16.67.
double Rounded(double value) {
  constexpr double kHundredths = 100;
  return std::round(value * kHundredths) / kHundredths;
}

Json ToJson(const std::map<std::string, double>& figures) {
  Json object = Json::Object();
  for (const auto& [name, figure] : figures) {
    object.Set(name, Rounded(figure));
  }
  return object;
}

bool IsLevelInView() {
  return Scenes::ActiveName() == "Gameplay" && !ScreenTransition::IsShown();
}

}  // namespace

Bench::Bench(std::filesystem::path shotFolder, std::function<void()> step)
    : _shotFolder(std::move(shotFolder)), _step(std::move(step)) {
  if (!_shotFolder.empty()) {
    std::filesystem::create_directories(_shotFolder);
  }
  // Counts from construction on, so errors logged before the bench exists are not included.
  // Messages that merely tell of being offline do not count as errors.
  Log::MessageWritten().Subscribe(this, [this](const LogMessage& message) {
    using Kelvora::UpdateApp::UpdateAppRequestDataService;
    if (message.level >= LogLevel::Error &&
        !UpdateAppRequestDataService::IsOfflineError(message.text)) {
      ++_errors;
    }
  });
}

void Bench::RunFrame() {
  // Asked before the step as well as after it, because the step itself can change the scene or
  // raise the curtain. A frame counts only if the level was in view at both ends.
  const bool wasInView = IsLevelInView();
  const double cpuAtStart = Usage::ThreadMilliseconds();
  const double processCpuAtStart = Usage::ProcessMilliseconds();
  // The wall clock is read last before the step and first after it, so that reading the CPU times
  // is not part of the measured time.
  const Clock::time_point start = Clock::now();
  Step();
  const std::chrono::duration<double, std::milli> taken = Clock::now() - start;
  const double cpuTaken = Usage::ThreadMilliseconds() - cpuAtStart;
  const double processCpuTaken = Usage::ProcessMilliseconds() - processCpuAtStart;
  // A window's step composes and paints a frame of its own. This one is for counting, and comes
  // after the frame is timed: made just as the driver's threads start to paint, it waited for a
  // core as long as they held them all.
  if (_step) {
    Stage::Compose(_frame);
  }

  _scenes.AfterFrame();
  if (Time::Frame() % kFramesBetweenMemoryReadings == 0) {
    _mostResident = std::max(_mostResident, Usage::ResidentMegabytes());
  }
  // Frames outside a level have already served the scene clock and the memory peak, but stay out
  // of the frame times. Moving the shot time along makes the first timed picture come five seconds
  // after the level appears.
  if (!wasInView || !IsLevelInView()) {
    _lastTimedShot = Time::Now();
    return;
  }
  _frameMilliseconds.Add(taken.count());
  _frameCpuMilliseconds.Add(cpuTaken);
  _processCpuMilliseconds += processCpuTaken;
  _wallMilliseconds += taken.count();
  ++_frames;
  // Counting them takes a while, and they change slowly. Unpainted frames would seem slower for it.
  if (_step && Time::Frame() % kFramesBetweenCounts == 0) {
    _shadedScreens.Add(ShadedScreens(_frame));
  }
  // Each batch of the draw list counts as one draw call.
  _mostDrawCalls = std::max(_mostDrawCalls, static_cast<int>(_frame.Batches().size()));
  if (Time::Now() >= _lastTimedShot + kSecondsBetweenShots) {
    _lastTimedShot = Time::Now();
    Shoot(fmt::format("{:.0f}s", Time::Now()));
  }
}

// With a step of the caller's, that does all the work of the frame. Otherwise the app advances by
// a fixed 1/60 second and composing falls within the measured time.
void Bench::Step() {
  if (_step) {
    _step();
    return;
  }
  App::Current().Step(kFrameSeconds);
  Stage::Compose(_frame);
}

void Bench::Mark(const std::string& moment) {
  // Takes the peak since the last mark and resets it, so the next moment is judged by its own
  // stretch. A moment marked twice keeps the larger figure.
  _residentUntil[moment] = std::max(_residentUntil[moment], std::exchange(_mostResident, 0));
  Shoot(moment);
}

void Bench::Shoot(const std::string& name) {
  if (!_shotFolder.empty()) {
    // The running number keeps the files in order and apart even if names repeat, as in
    // "007-35s.png". It does not advance when no folder was given.
    WritePng(Stage::Capture(), _shotFolder / fmt::format("{:03}-{}.png", ++_shots, name));
  }
}

// The divisors have a lower bound, so a run without a counted frame reports zeros and not a
// division by zero. For `cores_busy`, 32 ms of CPU time over 16 ms of wall time make 2.
Json Bench::Report(bool finished) const {
  const std::chrono::duration<double> wall = Clock::now() - _began;
  return Json::Object({
      {"finished", finished},
      {"errors", _errors},
      {"coins", *Variables::CoinsPerLevel},
      {"game_seconds", Rounded(Time::Now())},
      {"wall_seconds", Rounded(wall.count())},
      {"cpu_seconds", Rounded(Usage::ThreadMilliseconds() / std::milli::den)},
      {"frame_ms_p50", _frameMilliseconds.Percentile(0.5)},
      {"frame_ms_p99", _frameMilliseconds.Percentile(0.99)},
      {"frame_ms_max", _frameMilliseconds.Percentile(1)},
      {"frame_cpu_ms_p99", _frameCpuMilliseconds.Percentile(0.99)},
      {"frame_cpu_ms_max", _frameCpuMilliseconds.Percentile(1)},
      {"frame_all_threads_cpu_ms", Rounded(_processCpuMilliseconds / std::max(_frames, 1))},
      {"cores_busy", Rounded(_processCpuMilliseconds / std::max(_wallMilliseconds, 1.0))},
      {"draw_calls_max", _mostDrawCalls},
      {"shaded_screens_p50", _shadedScreens.Percentile(0.5)},
      {"shaded_screens_max", _shadedScreens.Percentile(1)},
      {"scene_ready_seconds", ToJson(_scenes.Seconds())},
      {"rss_mb_until", ToJson(_residentUntil)},
      {"peak_rss_mb", Rounded(Usage::PeakResidentMegabytes())},
  });
}
