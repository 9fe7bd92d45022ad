/*
 * Reports an open and a close event for each named screen, with the time spent on it. A change of
 * the active scene and a view that names itself both go through SwitchToVirtualScene, which closes
 * the current screen, shifts the names and opens the new one. The current and previous names are
 * kept raw and turned into ids only when reported. A direct move between the menu and the gallery
 * adds a location event.
 */
#include "analytics/reporters/SceneAnalyticsService.h"

#include <map>
#include <utility>

#include "engine/content/Scenes.h"
#include "engine/core/Letters.h"
#include "services/progress/Variables.h"

namespace Kelvora::Analytics {

namespace {

constexpr std::string_view kMenuScene = "MainMenu";
constexpr std::string_view kGalleryScene = "Galary";

}  // namespace

std::string SceneAnalyticsService::GetSnakeCaseSceneName(std::string_view name) {
  // These exact names bypass the general rule below.
  static const std::map<std::string_view, std::string> kOwnIds = {{"", "none"},
                                                                  {kGalleryScene, "levels_menu"},
                                                                  {"Gameplay", "game_scene"},
                                                                  {"Atlas", "postcard_gallery"}};
  if (const auto own = kOwnIds.find(name); own != kOwnIds.end()) {
    return own->second;
  }
  std::string words;
  // Every capital after the first letter starts a new word, so "MiniGameUI" becomes
  // "mini_game_u_i".
  for (const char letter : name) {
    if (letter >= 'A' && letter <= 'Z' && !words.empty()) {
      words += '_';
    }
    words += letter;
  }
  return LowerCase(words);
}

void SceneAnalyticsService::OnStarted() {
  _analyticService = AllServices::Single<IAnalyticService>();
  _timeTracker = AllServices::Single<IDurationTrackerService>();
  Scenes::ActiveChanged().Subscribe(this, &SceneAnalyticsService::OnActiveSceneChanged);
  _currentSceneName = Scenes::ActiveName();
  _previousSceneName = "none";
  // SendOpenEvent starts no timer for a screen without a name. If OverrideCurrentSceneName names
  // it later, its close event still has this one to stop.
  _timeTracker->StartTimer(TimeTrackerId::SceneDuration);
  SendOpenEvent();
}

void SceneAnalyticsService::OnDestroyed() {
  Scenes::ActiveChanged().Unsubscribe(this);
  SendCloseEvent();
}

void SceneAnalyticsService::OnActiveSceneChanged(const std::string& /*from*/,
                                                 const std::string& to) {
  SwitchToVirtualScene(to);
}

void SceneAnalyticsService::SwitchToVirtualScene(std::string name) {
  // Must come before the names shift, since the close event is about the old screen and its own
  // predecessor.
  SendCloseEvent();
  _previousSceneName = std::exchange(_currentSceneName, std::move(name));
  SendOpenEvent();
}

void SceneAnalyticsService::SendOpenEvent() const {
  if (!HasScreenToReport()) {
    return;
  }
  _timeTracker->StartTimer(TimeTrackerId::SceneDuration);
  _analyticService->Report(EventType::open_scene,
                           {{ParamType::scene_id, GetSnakeCaseSceneName(_currentSceneName)},
                            {ParamType::prev_scene_id, GetSnakeCaseSceneName(_previousSceneName)}});
  // Only direct neighbours count: coming back to the gallery from a level opens no location.
  if (_currentSceneName == kGalleryScene && _previousSceneName == kMenuScene) {
    OnLocationOpen();
  } else if (_currentSceneName == kMenuScene && _previousSceneName == kGalleryScene) {
    OnLocationClose();
  }
}

void SceneAnalyticsService::SendCloseEvent() const {
  if (!HasScreenToReport()) {
    return;
  }
  _analyticService->Report(
      EventType::close_scene,
      {{ParamType::scene_id, GetSnakeCaseSceneName(_currentSceneName)},
       {ParamType::prev_scene_id, GetSnakeCaseSceneName(_previousSceneName)},
       {ParamType::duration, _timeTracker->StopTimer(TimeTrackerId::SceneDuration)}});
}

void SceneAnalyticsService::SendLocationEvent(EventType type) const {
  _analyticService->Report(type, {{ParamType::pack_id, Variables::GetCurrentLocationName()}});
}

}  // namespace Kelvora::Analytics
