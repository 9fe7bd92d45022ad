#pragma once

#include <string>
#include <string_view>

#include "analytics/events/DurationTrackerService.h"
#include "analytics/events/IAnalyticService.h"
#include "foundations/singleton/ComponentSingleton.h"

namespace Kelvora::Analytics {

/// Reports which screen the child is on, and for how long. A screen is a scene, or a view inside
/// one that names itself.
class SceneAnalyticsService : public ComponentSingleton<SceneAnalyticsService> {
 public:
  /// The id that a screen is reported by: "main_menu" for "MainMenu".
  static std::string GetSnakeCaseSceneName(std::string_view name);

  /// Closes the current screen and opens this one.
  void SwitchToVirtualScene(std::string name);

  /// Renames the current screen, and reports nothing.
  void OverrideCurrentSceneName(std::string name) { _currentSceneName = std::move(name); }

 protected:
  void OnStarted() override;
  void OnDestroyed() override;

 private:
  void OnActiveSceneChanged(const std::string& from, const std::string& to);
  void SendOpenEvent() const;
  void SendCloseEvent() const;
  void OnLocationOpen() const { SendLocationEvent(EventType::location_open); }
  void OnLocationClose() const { SendLocationEvent(EventType::location_left); }
  void SendLocationEvent(EventType type) const;

  /// False before the first frame, and while the screen has no name.
  bool HasScreenToReport() const { return _analyticService && !_currentSceneName.empty(); }

  Ref<IAnalyticService> _analyticService;
  Ref<IDurationTrackerService> _timeTracker;
  std::string _currentSceneName;
  std::string _previousSceneName = "none";
};

}  // namespace Kelvora::Analytics

using Kelvora::Analytics::SceneAnalyticsService;
