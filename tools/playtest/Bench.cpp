#include "playtest/Bench.h"

#include <sys/resource.h>

#include <algorithm>
#include <cmath>

#include "engine/content/Scenes.h"
#include "engine/graphics/PictureFormats.h"
#include "engine/graphics/Stage.h"
#include "engine/net/Network.h"
#include "foundations/curtains/ScreenTransition.h"
#include "parents/update/UpdateAppRequestDataService.h"
#include "services/progress/Variables.h"

namespace {

constexpr float kFrameSeconds = 1.0F / 60;
constexpr double kSecondsBetweenShots = 5;
constexpr double kKilobytesPerMegabyte = 1024;

double Rounded(double value) {
  constexpr double kHundredths = 100;
  return std::round(value * kHundredths) / kHundredths;
}

/// `share` is in 0 to 1.
double Percentile(std::vector<double> values, double share) {
  if (values.empty()) {
    return 0;
  }
  std::ranges::sort(values);
  return Rounded(values[RoundToInt(share * static_cast<double>(values.size() - 1))]);
}

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return Rounded(static_cast<double>(usage.ru_maxrss) / kKilobytesPerMegabyte);
}

bool IsLevelInView() {
  return Scenes::ActiveName() == "Gameplay" && !ScreenTransition::IsShown();
}

}  // namespace

Bench::Bench(std::filesystem::path shotFolder) : _shotFolder(std::move(shotFolder)) {
  if (!_shotFolder.empty()) {
    std::filesystem::create_directories(_shotFolder);
  }
  Log::MessageWritten().Subscribe(this, [this](const LogMessage& message) {
    using Kelvora::UpdateApp::UpdateAppRequestDataService;
    const bool isOfflineLaunch =
        !App::Get<Network>().IsReachable() &&
        message.text.starts_with(UpdateAppRequestDataService::kErrorPrefix);
    if (message.level >= LogLevel::Error && !isOfflineLaunch) {
      ++_errors;
    }
  });
}

void Bench::RunFrame() {
  const bool wasInView = IsLevelInView();
  const Clock::time_point start = Clock::now();
  App::Current().Step(kFrameSeconds);
  Stage::Compose(_frame);
  const std::chrono::duration<double, std::milli> taken = Clock::now() - start;

  if (!wasInView || !IsLevelInView()) {
    _lastTimedShot = Time::Now();
    return;
  }
  _frameMilliseconds.push_back(taken.count());
  _mostDrawCalls = std::max(_mostDrawCalls, static_cast<int>(_frame.Batches().size()));
  if (Time::Now() >= _lastTimedShot + kSecondsBetweenShots) {
    _lastTimedShot = Time::Now();
    Shoot(fmt::format("{:.0f}s", Time::Now()));
  }
}

void Bench::Shoot(const std::string& name) {
  if (!_shotFolder.empty()) {
    WritePng(Stage::Capture(), _shotFolder / fmt::format("{:03}-{}.png", ++_shots, name));
  }
}

Json Bench::Report(bool finished) const {
  const std::chrono::duration<double> wall = Clock::now() - _began;
  return Json::Object({
      {"finished", finished},
      {"errors", _errors},
      {"coins", *Variables::CoinsPerLevel},
      {"game_seconds", Rounded(Time::Now())},
      {"wall_seconds", Rounded(wall.count())},
      {"frame_ms_p50", Percentile(_frameMilliseconds, 0.5)},
      {"frame_ms_p99", Percentile(_frameMilliseconds, 0.99)},
      {"frame_ms_max", Percentile(_frameMilliseconds, 1)},
      {"draw_calls_max", _mostDrawCalls},
      {"peak_rss_mb", PeakMegabytes()},
  });
}
