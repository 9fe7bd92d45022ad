/*
 * Drives the game through TestApp and checks which analytics events reach the DesktopAnalytics
 * client, in what order and with what parameters. The client keeps a log, which the tests read
 * either whole, as lines of text, or by event name. Reading through TakeEvents also empties the
 * log, so each call divides a run into before and after, and whatever is wanted from the log
 * itself has to be read first. Time is advanced by hand, which makes exact durations predictable.
 * The last two tests boot no game and call the sender and the timers directly.
 */
#include <fmt/format.h>

#include <regex>

#include "analytics/events/FirebaseAnalyticService.h"
#include "analytics/events/FirebaseSender.h"
#include "analytics/reporters/SceneAnalyticsService.h"
#include "engine/storage/Preferences.h"
#include "platform/desktop/DesktopAnalytics.h"
#include "playtest/Playthrough.h"
#include "run/hub/GameState.h"
#include "services/progress/SavedData.h"
#include "services/progress/Variables.h"
#include "shell/navigation/SceneLoader.h"
#include "support/BootGame.h"

namespace {

using namespace Kelvora::Analytics;
using platform::DesktopAnalytics;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using testing::StartsWith;

DesktopAnalytics& Client() {
  return App::Get<DesktopAnalytics>();
}

/// The events since the last call, as "name key=value ...". Texts are quoted.
std::vector<std::string> TakeEvents() {
  std::vector<std::string> lines;
  // std::exchange leaves the client with an empty log, so an event shows up in one call only. The
  // loop keeps the list it took alive until it ends.
  for (const platform::LoggedEvent& event : std::exchange(Client().events, {})) {
    std::string& line = lines.emplace_back(event.name);
    for (const auto& [key, value] : event.parameters) {
      // The value may be a text or a number. Quoting only the texts keeps the two apart: a count
      // reads total_lvl=48, a text reads lvl_id='forest_lvl_2'.
      const std::string text = std::visit([](const auto& it) { return fmt::to_string(it); }, value);
      line += fmt::format(" {0}={2}{1}{2}", key, text,
                          std::holds_alternative<std::string>(value) ? "'" : "");
    }
  }
  return lines;
}

// Cuts a whole-number duration off the end of each line, so that a played level can be compared
// without knowing how long it took. A quoted duration such as '2m 5s' does not match the pattern
// and stays.
std::vector<std::string> TakeEventsWithoutDurations() {
  std::vector<std::string> lines = TakeEvents();
  for (std::string& line : lines) {
    line = std::regex_replace(line, std::regex(" duration=[0-9]+$"), "");
  }
  return lines;
}

TEST(GameEvents, APlayedLevelYieldsExactlyItsEvents) {
  TestApp app;
  // Both numbers count from 0: level 1 is reported as forest_lvl_2 and vehicle 2 as car-3.
  Playthrough([&] { app.Step(); }, {.level = 1, .vehicle = 2}).Play();

  // These two look into the client's log, so they must run before TakeEventsWithoutDurations
  // empties it.
  EXPECT_GT(std::get<std::int64_t>(Client().EventsNamed("lvl_complete").at(0)["duration"]), 10);
  EXPECT_GT(std::get<std::int64_t>(Client().EventsNamed("mini_game_complete").at(0)["duration"]),
            1);
  EXPECT_THAT(TakeEventsWithoutDurations(),
              ElementsAreArray({
                  "session_begin last_session_interval='0m 0s'",
                  "progress_lvl lvl_opened=0 lvl_finished=0 total_lvl=48",
                  "progress_postcard postcards_finished=0 total_postcards=20",
                  "open_scene scene_id='intro_scene' prev_scene_id='none'",
                  "close_scene scene_id='intro_scene' prev_scene_id='none'",
                  "open_scene scene_id='main_menu' prev_scene_id='intro_scene'",
                  "close_scene scene_id='main_menu' prev_scene_id='intro_scene'",
                  "open_scene scene_id='levels_menu' prev_scene_id='main_menu'",
                  "location_open pack_id='forest'",
                  "close_scene scene_id='levels_menu' prev_scene_id='main_menu'",
                  "open_scene scene_id='garage' prev_scene_id='levels_menu'",
                  "transport_chosen transport_id='car-3' transport_type='car' skin_id='skin-0'",
                  "close_scene scene_id='garage' prev_scene_id='levels_menu'",
                  "open_scene scene_id='game_scene' prev_scene_id='garage'",
                  "lvl_start lvl_id='forest_lvl_2'",
                  "lvl_complete lvl_id='forest_lvl_2'",
                  "mini_game_start lvl_id='forest_lvl_2'",
                  "mini_game_complete lvl_id='forest_lvl_2'",
                  "close_scene scene_id='game_scene' prev_scene_id='garage'",
                  "open_scene scene_id='levels_menu' prev_scene_id='game_scene'",
              }));
  EXPECT_THAT(Client().userProperties,
              ElementsAre(Pair("ab_none", "none"), Pair("analytics_version", "v4"),
                          Pair("is_first_open", "True"), Pair("version_build_number", "1.0.0")));

  app.Relaunch();
  // Stored before BootGame, because the progress is reported while booting. The value 170 is more
  // than the 20 postcards there are, and the report is expected to stop at 20 of 20.
  Preferences::SetInt("CARD", 170);
  BootGame(app);
  app.Step(3);
  EXPECT_THAT(TakeEvents(),
              ElementsAre(StartsWith("session_begin"),
                          "progress_lvl lvl_opened=1 lvl_finished=1 total_lvl=48",
                          "progress_postcard postcards_finished=20 total_postcards=20"));
  EXPECT_EQ(Client().userProperties["is_first_open"], "False");
}

TEST(GameEvents, EachWayOutOfALevelHasItsEvent) {
  struct Case {
    std::function<void(TestApp&)> leave;
    std::vector<std::string> expected;
  };
  const auto startMiniGame = [] { GameState::Instance->NotifyMiniGameStarted(); };
  const std::vector<Case> cases = {
      {[](TestApp& app) { app.Tap("Exit"); }, {"lvl_left"}},
      {[](TestApp& app) { app.PressBack(); }, {"lvl_left"}},
      {[](TestApp&) { AllServices::Single<SceneLoader>()->RestartGame(); },
       {"lvl_failed", "lvl_start"}},
      {[&](TestApp& app) {
         startMiniGame();
         app.Tap("Exit");
       },
       {"mini_game_start", "mini_game_left"}},
      {[&](TestApp& app) {
         startMiniGame();
         // With the mission ended first, going back yields mini_game_complete; without this step
         // the same way out would count as mini_game_left, as in the case above.
         GameState::Instance->OnEndMission.Emit();
         app.PressBack();
       },
       {"mini_game_start", "mini_game_complete"}},
  };
  for (const Case& way : cases) {
    TestApp app;
    BootGame(app);
    Playthrough([&] { app.Step(); }, {}).Start();
    app.Advance(1);
    // Drops the events of booting and of starting the level, so the lvl_start expected after
    // RestartGame can only be the second one.
    TakeEvents();
    way.leave(app);
    app.Advance(3);

    std::vector<std::string> names = Client().EventNames();
    // Leaving a level also closes and opens scenes. Both of those events share this ending, and
    // without them only the level's own events remain, in order.
    std::erase_if(names, [](const std::string& name) { return name.ends_with("_scene"); });
    EXPECT_EQ(names, way.expected);
  }
}

TEST(GameEvents, TheAlbumReportsItsTwoViewsAndTheMenuTheWorldThatWasLeft) {
  TestApp app;
  BootGame(app);
  UseEmptyScenes({"Galary", "MainMenu"});
  Variables::CurrentPack = PackType::Ocean;
  Preferences::SetInt("CARD", 1);
  app.LoadScene("Galary");
  app.LoadScene("MainMenu");
  EXPECT_EQ(TakeEvents().back(), "location_left pack_id='ocean'");

  // The menu has been open for 2 seconds when Atlas replaces it. The album reports its gallery and
  // closes it again with duration 0, as it goes straight on to the preview. The 6 seconds
  // therefore count for the preview, and going back reports the gallery once more.
  app.Advance(2);
  app.LoadScene("Atlas");
  app.Advance(6);
  app.PressBack();
  EXPECT_THAT(
      TakeEvents(),
      ElementsAre(
          "close_scene scene_id='main_menu' prev_scene_id='levels_menu' duration=2",
          "open_scene scene_id='postcard_gallery' prev_scene_id='main_menu'",
          "close_scene scene_id='postcard_gallery' prev_scene_id='main_menu' duration=0",
          "open_scene scene_id='postcard_preview' prev_scene_id='postcard_gallery'",
          "close_scene scene_id='postcard_preview' prev_scene_id='postcard_gallery' duration=6",
          "open_scene scene_id='postcard_gallery' prev_scene_id='postcard_preview'"));
}

TEST(GameEvents, SessionsFollowTheFocusAndNeverMixTheClocksOfTwoLaunches) {
  TestApp app;
  BootGame(app);
  // 125 seconds are 2 minutes and 5 seconds in session_stop. The 42.3 seconds without focus lose
  // their fraction and become the interval before the next session.
  App::Current().Step(125);
  app.Step(3);
  TakeEvents();
  App::Current().SetFocused(false);
  App::Current().Step(42.3F);
  App::Current().SetFocused(true);
  EXPECT_THAT(TakeEvents(), ElementsAre("session_stop duration='2m 5s'",
                                        "session_begin last_session_interval='0m 42s'"));

  app.Relaunch();
  BootGame(app);
  app.Step(3);
  EXPECT_EQ(TakeEvents().at(0), "session_begin last_session_interval='0m 0s'");
}

TEST(GameEvents, EventsWaitForTheClientButDirectOnesDoNot) {
  for (const auto outcome :
       {DesktopAnalytics::Dependencies::Available, DesktopAnalytics::Dependencies::Missing}) {
    TestApp app;
    // Has to be set before the game boots, so that booting finds the client still pending and
    // holds its events back.
    Client().dependencies = DesktopAnalytics::Dependencies::Pending;
    BootGame(app);
    app.Advance(1);
    FirebaseExtensions::SendEventWithLog("direct");
    EXPECT_THAT(TakeEvents(), ElementsAre("direct"));

    Client().dependencies = outcome;
    app.Step(2);
    const bool started = outcome == DesktopAnalytics::Dependencies::Available;
    EXPECT_EQ(Client().collectionEnabled, started);
    // The three are the session and the two progress events that a boot yields. If the client
    // turns out to be missing they are never delivered, and a single error is logged instead.
    EXPECT_EQ(TakeEvents().size(), started ? 3 : 0);
    EXPECT_EQ(app.TakeErrors().size(), started ? 0 : 1);
  }
}

TEST(GameEvents, NumbersAreWidenedAndAnyOtherValueFailsTheWholeEvent) {
  TestApp app;
  FirebaseSender::SetInitializeStatusFirebase();
  FirebaseSender::SendEvent("good",
                            {{"a", 1}, {"b", std::int64_t{1} << 40}, {"c", 0.5F}, {"d", 2.5}});
  // The valid "a" does not save the event: one unsupported value drops it whole, so neither "bad"
  // event is in the log. An empty std::any counts as null and has its own message.
  FirebaseSender::SendEvent("bad", {{"a", 1}, {"flag", true}});
  FirebaseSender::SendEvent("bad", {{"nothing", std::any()}});
  app.Step();

  EXPECT_THAT(TakeEvents(), ElementsAre("good a=1 b=1099511627776 c=0.5 d=2.5"));
  EXPECT_THAT(app.TakeErrors(),
              ElementsAre(HasSubstr("Unsupported parameter type for key 'flag': bool"),
                          HasSubstr("Value for key 'nothing' is null.")));
}

TEST(DurationTrackerService, RoundsHalvesToEvenAndStopsATimerOnce) {
  TestApp app;
  DurationTrackerService timers;
  // Two halves are needed to pin the rule down: 2.5 to 2 rules out rounding halves up, and 3.5 to
  // 4 rules out cutting the fraction off.
  for (const auto& [elapsed, expected] : {std::pair(2.5F, 2), std::pair(3.5F, 4)}) {
    timers.StartTimer(TimeTrackerId::LevelDuration);
    App::Current().Step(elapsed);
    EXPECT_EQ(timers.StopTimer(TimeTrackerId::LevelDuration), expected);
  }
  // The loop has already stopped this timer, so a second stop returns 0 and logs a line rather
  // than measuring again.
  EXPECT_EQ(timers.StopTimer(TimeTrackerId::LevelDuration), 0);
  EXPECT_TRUE(app.Logged("== Timer [LevelDuration] was not started or already stopped"));
}

}  // namespace
