/*
 * Brings up the analytics client, and reports sessions and saved progress through the analytic
 * service. At start it opens the first session and sends both progress events once; after that,
 * each change of focus ends or begins a session. The two ends of a session share a timer for its
 * length, and a preferences key through which a stop tells the next start how long the app was
 * away.
 */
#include "analytics/reporters/FirebaseSetup.h"

#include <algorithm>

#include "analytics/events/FirebaseSender.h"
#include "engine/storage/Preferences.h"
#include "services/progress/SaveProfil.h"
#include "services/progress/SavedData.h"
#include "services/progress/Variables.h"

namespace Kelvora::Analytics {

namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kLevelsPerWorld = 8;
constexpr int kPiecesPerPostcard = 8;
constexpr int kPostcards = 20;

// Puts each level of each pack to the given test, with level ids running from 0 to 7 within a
// pack.
int CountLevels(bool (*holdsFor)(int levelId, PackType pack)) {
  int count = 0;
  for (const PackType pack : Variables::PackPriority) {
    for (int level = 0; level < kLevelsPerWorld; ++level) {
      count += holdsFor(level, pack) ? 1 : 0;
    }
  }
  return count;
}

}  // namespace

std::string FirebaseSetup::FormatTime(float seconds) {
  // Cuts off the fraction: 59.9 gives "0m 59s".
  const int whole = static_cast<int>(seconds);
  return fmt::format("{0}m {1}s", whole / kSecondsPerMinute, whole % kSecondsPerMinute);
}

void FirebaseSetup::WhenStarted() {
  Owner().KeepAcrossScenes();
  _analyticService = AllServices::Single<IAnalyticService>();
  _durationTracker = AllServices::Single<IDurationTrackerService>();
  // An earlier launch read it on its own clock, so it says nothing about the time away.
  Preferences::DeleteKey(LAST_LAUNCH_TIME_KEY);

  // Not awaited: the events below are reported without waiting for the client's dependency check.
  StartFirebaseAsync();
  SendEventSessionStart();
  SendEventPlayerProgress();
  SendEventPostcardProgress();
}

void FirebaseSetup::WhenFocusChanged(bool focused) {
  // Until WhenStarted has fetched the services there is no session to report.
  if (!_analyticService) {
    return;
  }
  if (focused) {
    SendEventSessionStart();
  } else {
    SendEventSessionStop();
  }
}

Task<> FirebaseSetup::StartFirebaseAsync() {
  auto& client = App::Get<platform::AnalyticsClient>();
  co_await client.CheckAndFixDependenciesAsync();
  client.SetAnalyticsCollectionEnabled(true);
  FirebaseSender::SetInitializeStatusFirebase();
}

void FirebaseSetup::SendEventSessionStart() const {
  _durationTracker->StartTimer(TimeTrackerId::SessionDuration);
  const auto now = static_cast<float>(Time::Real());
  // With no stored time the default makes the interval 0, as in the first session of a launch.
  // Losing the focus at 100 s and regaining it at 165 s gives "1m 5s".
  const float interval = now - Preferences::GetFloat(LAST_LAUNCH_TIME_KEY, now);
  _analyticService->Report(EventType::session_begin,
                           {{ParamType::last_session_interval, FormatTime(interval)}});
}

void FirebaseSetup::SendEventSessionStop() const {
  const int seconds = _durationTracker->StopTimer(TimeTrackerId::SessionDuration);
  Preferences::SetFloat(LAST_LAUNCH_TIME_KEY, static_cast<float>(Time::Real()));
  Preferences::Save();
  _analyticService->Report(EventType::session_stop,
                           {{ParamType::duration, FormatTime(static_cast<float>(seconds))}});
}

void FirebaseSetup::SendEventPlayerProgress() const {
  const int total = static_cast<int>(Variables::PackPriority.size()) * kLevelsPerWorld;
  _analyticService->Report(EventType::progress_lvl,
                           {{ParamType::lvl_opened, CountLevels(SavedData::IsMissionStarted)},
                            {ParamType::lvl_finished, CountLevels(SavedData::IsMissionComplete)},
                            {ParamType::total_lvl, total}});
}

void FirebaseSetup::SendEventPostcardProgress() const {
  // Whole postcards only, at most 20: stage 17 gives 17 / 8 = 2, and stage 170 gives 21, cut to
  // 20.
  const int finished = std::min(SaveProfil::LoadCardStage() / kPiecesPerPostcard, kPostcards);
  _analyticService->Report(
      EventType::progress_postcard,
      {{ParamType::postcards_finished, finished}, {ParamType::total_postcards, kPostcards}});
}

}  // namespace Kelvora::Analytics
