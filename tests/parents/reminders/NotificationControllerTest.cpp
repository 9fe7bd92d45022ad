/*
 * Drives the reminders through a simulated app and reads their effect from the desktop
 * notification device. Pausing or quitting fills the device's list and resuming clears it. Launch
 * settings and the current language decide times and texts, so the tests put them in place before
 * the app goes away.
 */
#include <gmock/gmock.h>

#include "engine/localization/Localization.h"
#include "parents/reminders/NotificationController.h"
#include "platform/desktop/DesktopNotifications.h"
#include "support/TestApp.h"

namespace {

using namespace std::chrono_literals;
using testing::StartsWith;

platform::DesktopNotifications& Device() {
  return App::Get<platform::DesktopNotifications>();
}

TEST(Reminders, AreScheduledOnlyWhileTheAppIsAway) {
  TestApp app;
  app.LoadScene("IntroScene");
  App::Current().SetPaused(true);
  App::Current().SetPaused(false);
  EXPECT_TRUE(Device().scheduled.empty());

  app.Advance(1);
  App::Current().SetPaused(true);
  const auto& scheduled = Device().scheduled;
  ASSERT_EQ(scheduled.size(), 2);
  EXPECT_EQ(scheduled[0].title, "Trekko");
  // The second reminder comes one repeat interval after the first, 3 + 4 = 7 days, and then again
  // on days 11, 15 and so on. The exact comparisons need a test clock that stands still between
  // the pause and these lines.
  EXPECT_EQ(scheduled[0].fireTime - Time::Utc(), 3 * 24h);
  EXPECT_FALSE(scheduled[0].repeatInterval);
  EXPECT_EQ(scheduled[1].text, "Kelvora and his friends are waiting for you");
  EXPECT_EQ(scheduled[1].fireTime - Time::Utc(), 7 * 24h);
  EXPECT_EQ(scheduled[1].repeatInterval, 4 * 24h);
}

TEST(Reminders, AreScheduledWhenTheAppQuits) {
  TestApp app;
  app.LoadScene("IntroScene");
  size_t scheduledAtQuit = 0;
  // Counted inside the handler, because after Relaunch Device() belongs to the next run.
  App::Current().Quitting.Subscribe(App::Current(),
                                    [&] { scheduledAtQuit = Device().scheduled.size(); });
  app.Relaunch();
  EXPECT_EQ(scheduledAtQuit, 2);
}

TEST(Reminders, TakeOnlyWellFormedIntervalsFromTheLaunch) {
  TestApp app;
  app.Spawn(R"(IntroScene: {skeletonDataAsset: foundations/intro/intro,
    firstNotificationInterval: 0.2.1.30, repeatNotificationInterval: 1.x.0.0})");
  app.Step();
  EXPECT_EQ(NotificationController::Instance->firstNotificationTimer.ToTimeSpan(), 2h + 90s);
  EXPECT_EQ(NotificationController::Instance->repeatNotificationTimer.ToTimeSpan(), 4 * 24h);
  EXPECT_TRUE(app.Logged("not correct entry repeatNotificationInterval"));
}

TEST(Reminders, SpeakTheLanguageOrElseEnglish) {
  TestApp app;
  app.LoadScene("IntroScene");
  const std::map<std::string, std::string> beginnings = {
      {"de", "Komm"},    {"pt", "Vem"},  {"pt-BR", "Venha"},       {"zh-CN", "快来"},
      {"zh-TW", "快來"}, {"ms", "Mari"}, {"ml", "The adventures"}, {"pl", "The adventures"}};
  for (const auto& [code, beginning] : beginnings) {
    // The text is fixed when the pause schedules it, so the language has to change first.
    Localization::SetCurrentLanguageCode(code);
    App::Current().SetPaused(true);
    EXPECT_THAT(Device().scheduled.at(0).text, StartsWith(beginning)) << code;
    App::Current().SetPaused(false);
  }
}

TEST(Reminders, AskForPermissionUntilThereHasBeenAnAnswer) {
  using platform::PermissionStatus;
  TestApp app;
  std::vector<int> requests;
  for (const auto answer :
       {PermissionStatus::Pending, PermissionStatus::Denied, PermissionStatus::Allowed}) {
    app.Relaunch();
    Device().answer = answer;
    app.LoadScene("IntroScene");
    app.Advance(0.5F);
    // The count starts again with each launch; a running total would give 1, 2, 2.
    requests.push_back(Device().permissionRequests);
    EXPECT_TRUE(Device().channels.contains("channel_id"));
  }
  EXPECT_THAT(requests, testing::ElementsAre(1, 1, 0));
}

}  // namespace
