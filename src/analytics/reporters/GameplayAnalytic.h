#pragma once

#include <string>

#include "analytics/events/DurationTrackerService.h"
#include "analytics/events/IAnalyticService.h"
#include "services/progress/PackType.h"

namespace Kelvora::Analytics {

/// Reports how one run and its mini-game go, and marks the level as started.
class GameplayAnalytic : public Component {
 public:
  static void Describe(Schema<GameplayAnalytic>& schema);

  /// The child leaves by the back button or the back key.
  void Back();

 protected:
  void WhenAwake() override;
  void WhenStarted() override;
  void WhenDisabled() override;

 private:
  static std::string CheckSection(PackType pack);

  /// "forest_lvl_1".
  static std::string LevelName();

  void Opened() const;
  void EndRun() const;
  void StartMission();
  void Finish();
  void Closed() const;

  void Send(EventType type) const;
  void SendWithDuration(EventType type, TimeTrackerId timer) const;

  Ref<IAnalyticService> _analyticService;
  Ref<IDurationTrackerService> _durationTracker;
  bool _endedRun = false;  ///< The mini-game has started.
  bool _endedMission = false;
  bool _isBackPressed = false;
};

}  // namespace Kelvora::Analytics
