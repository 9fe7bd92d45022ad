#pragma once

#include <map>

#include "engine/Scripting.h"
#include "services/container/AllServices.h"

namespace Kelvora::Analytics {

enum class TimeTrackerId { LevelDuration, MiniGameDuration, SessionDuration, SceneDuration };

/// Named timers of real time, which go on while the app is in the background.
class IDurationTrackerService : public IService {
 public:
  /// Replaces a running timer of that id.
  virtual void StartTimer(TimeTrackerId id) = 0;

  /// The nearest whole seconds; 0 when the timer is not running.
  virtual int StopTimer(TimeTrackerId id) = 0;
};

/// The timers, on the app's real clock.
class DurationTrackerService : public Object, public IDurationTrackerService {
 public:
  void StartTimer(TimeTrackerId id) override;
  int StopTimer(TimeTrackerId id) override;

 private:
  std::map<TimeTrackerId, double> _timers;
};

}  // namespace Kelvora::Analytics

using Kelvora::Analytics::DurationTrackerService;
using Kelvora::Analytics::IDurationTrackerService;
