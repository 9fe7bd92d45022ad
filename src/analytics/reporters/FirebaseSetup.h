#pragma once

#include <string>

#include "analytics/events/DurationTrackerService.h"
#include "analytics/events/IAnalyticService.h"

namespace Kelvora::Analytics {

/// Starts the analytics client, and reports the saved progress and every session of the app.
class FirebaseSetup : public Component {
 public:
  /// "2m 5s" for 125.7.
  static std::string FormatTime(float seconds);

 protected:
  void WhenStarted() override;
  void WhenFocusChanged(bool focused) override;

 private:
  /// Holds the real seconds since launch at which the app last lost the focus.
  static constexpr const char* LAST_LAUNCH_TIME_KEY = "LastLaunchTime";

  static Task<> StartFirebaseAsync();
  void SendEventSessionStart() const;
  void SendEventSessionStop() const;
  void SendEventPlayerProgress() const;
  void SendEventPostcardProgress() const;

  Ref<IAnalyticService> _analyticService;
  Ref<IDurationTrackerService> _durationTracker;
};

}  // namespace Kelvora::Analytics
