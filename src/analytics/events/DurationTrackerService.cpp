/*
 * Times spans by keeping each start time in a map until the timer is stopped.
 */
#include "analytics/events/DurationTrackerService.h"

#include "engine/core/Enum.h"

namespace Kelvora::Analytics {

void DurationTrackerService::StartTimer(TimeTrackerId id) {
  _timers[id] = Time::Real();
}

int DurationTrackerService::StopTimer(TimeTrackerId id) {
  // Reads and removes the entry in one step, so a second stop finds nothing and returns 0. A start
  // at 10.0 and a stop at 12.6 give 3.
  const auto timer = _timers.extract(id);
  if (timer.empty()) {
    Log::Info("== Timer [{0}] was not started or already stopped", EnumName(id));
    return 0;
  }
  return RoundToInt(Time::Real() - timer.mapped());
}

}  // namespace Kelvora::Analytics
