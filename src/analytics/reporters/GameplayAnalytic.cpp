/*
 * Follows one run from its start through the mini-game and reports each step with the level's
 * name. GameState's events drive the middle part, Back the early exit, and WhenDisabled the end.
 * Three flags remember how far the child got, and decide which event, if any, leaving sends.
 */
#include "analytics/reporters/GameplayAnalytic.h"

#include "engine/content/Schema.h"
#include "engine/core/Enum.h"
#include "engine/core/Letters.h"
#include "run/hub/GameState.h"
#include "services/progress/SavedData.h"
#include "services/progress/Variables.h"

namespace Kelvora::Analytics {

void GameplayAnalytic::Describe(Schema<GameplayAnalytic>& schema) {
  schema.Action("Back", &GameplayAnalytic::Back);
}

void GameplayAnalytic::WhenAwake() {
  _analyticService = AllServices::Single<IAnalyticService>();
  _durationTracker = AllServices::Single<IDurationTrackerService>();
}

void GameplayAnalytic::WhenStarted() {
  SavedData::MissionStart();
  Opened();
  GameState::Instance->OnFinishCompleted.Subscribe(this, &GameplayAnalytic::EndRun);
  GameState::Instance->OnMiniGameStarted.Subscribe(this, &GameplayAnalytic::StartMission);
  GameState::Instance->OnEndMission.Subscribe(this, &GameplayAnalytic::Finish);
}

void GameplayAnalytic::WhenDisabled() {
  Closed();
  // The instance can be empty by now, so it is checked before unsubscribing.
  if (const Ref<GameState> run = *GameState::Instance) {
    run->OnFinishCompleted.Unsubscribe(this);
    run->OnMiniGameStarted.Unsubscribe(this);
    run->OnEndMission.Unsubscribe(this);
  }
}

void GameplayAnalytic::Opened() const {
  _durationTracker->StartTimer(TimeTrackerId::LevelDuration);
  Send(EventType::lvl_start);
}

void GameplayAnalytic::EndRun() const {
  SendWithDuration(EventType::lvl_complete, TimeTrackerId::LevelDuration);
}

void GameplayAnalytic::StartMission() {
  // From here on Back means mini_game_left, and Closed no longer reports a failure.
  _endedRun = true;
  _durationTracker->StartTimer(TimeTrackerId::MiniGameDuration);
  Send(EventType::mini_game_start);
}

void GameplayAnalytic::Finish() {
  _endedMission = true;
  SendWithDuration(EventType::mini_game_complete, TimeTrackerId::MiniGameDuration);
}

void GameplayAnalytic::Back() {
  _isBackPressed = true;
  // The back key also works on the reward panel, where nothing is left unfinished.
  if (!_endedMission) {
    Send(_endedRun ? EventType::mini_game_left : EventType::lvl_left);
  }
}

void GameplayAnalytic::Closed() const {
  // What remains is a run that was closed before its mini-game and without Back: only that counts
  // as failed. WhenDisabled gets here after Back too, hence the check of its flag.
  if (!_endedMission && !_isBackPressed && !_endedRun) {
    Send(EventType::lvl_failed);
  }
}

std::string GameplayAnalytic::CheckSection(PackType pack) {
  return LowerCase(EnumName(pack));
}

std::string GameplayAnalytic::LevelName() {
  // LevelId counts from 0, so id 4 in the forest pack is "forest_lvl_5".
  return fmt::format("{0}_lvl_{1}", CheckSection(*Variables::CurrentPack), *Variables::LevelId + 1);
}

void GameplayAnalytic::Send(EventType type) const {
  _analyticService->Report(type, {{ParamType::lvl_id, LevelName()}});
}

void GameplayAnalytic::SendWithDuration(EventType type, TimeTrackerId timer) const {
  // Stopping the timer yields the duration, so it must be running: Opened starts LevelDuration,
  // and StartMission starts MiniGameDuration.
  _analyticService->Report(type, {{ParamType::lvl_id, LevelName()},
                                  {ParamType::duration, _durationTracker->StopTimer(timer)}});
}

}  // namespace Kelvora::Analytics
