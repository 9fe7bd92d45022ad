/*
 * Checks when the app asks for a rating and how it does so. The time of the last request lives in
 * the preferences as text, so a test sets the past by writing that key and then asks for the
 * popup. On Amazon an alert with a link to the store takes the place of the review flow.
 */
#include <gmock/gmock.h>

#include "engine/localization/Localization.h"
#include "engine/storage/Preferences.h"
#include "foundations/target/Context.h"
#include "parents/rating/RateUs.h"
#include "platform/desktop/DesktopAlerts.h"
#include "platform/desktop/DesktopLinks.h"
#include "platform/desktop/DesktopReviewFlow.h"
#include "support/TestApp.h"

namespace {

using testing::ElementsAre;

class RateUsTest : public testing::Test {
 protected:
  // The step lets the new component start, so that RateUs::instance can be used by the tests.
  RateUsTest() {
    GameObject::Create("Rating")->Add<RateUs>();
    app.Step();
  }

  /// Whether the store's review starts when the last one is stored as that text.
  bool ReviewsAfter(const std::string& lastShown) {
    Preferences::SetString(RateUs::RateUsDialoguePreferencesKey_LastShownTime, lastShown);
    RateUs::instance->ShowRateUsPopup(false);
    app.Step(3);
    // Reading the count also resets it to 0, so each call reports only its own launch.
    return std::exchange(App::Get<platform::DesktopReviewFlow>().launches, 0) > 0;
  }

  static std::string SecondsAgo(int seconds) {
    return std::to_string(Time::UnixSeconds() - seconds);
  }

  TestApp app;
};

TEST_F(RateUsTest, AsksAtMostOnceInThreeDays) {
  EXPECT_TRUE(ReviewsAfter(""));
  // Uses the time that the review just before has stored, which is too recent.
  EXPECT_FALSE(
      ReviewsAfter(Preferences::GetString(RateUs::RateUsDialoguePreferencesKey_LastShownTime)));
  // Three days are 259200 seconds: one second less still refuses, the exact number allows. A time
  // in the future refuses as well, and so does text that is no number, which also logs an error.
  EXPECT_FALSE(ReviewsAfter(SecondsAgo(259199)));
  EXPECT_TRUE(ReviewsAfter(SecondsAgo(259200)));
  EXPECT_FALSE(ReviewsAfter(SecondsAgo(-1000)));
  EXPECT_FALSE(ReviewsAfter("abc"));
  EXPECT_THAT(app.TakeErrors(), ElementsAre("Failed to parse lastTimeShown!"));

  App::Get<platform::DesktopReviewFlow>().error = platform::ReviewError::StoreNotFound;
  EXPECT_FALSE(ReviewsAfter(""));
  EXPECT_TRUE(app.Logged("StoreNotFound"));
}

TEST_F(RateUsTest, OnAmazonAnAlertLeadsToTheStore) {
  Context::OverrideTargetStore(Store::STORE_AMAZON);
  Localization::SetCurrentLanguageCode("pt-BR");
  auto& alerts = App::Get<platform::DesktopAlerts>();
  EXPECT_FALSE(ReviewsAfter(""));
  // The alert does not come within the three steps of ReviewsAfter, only during the second that
  // follows.
  EXPECT_EQ(alerts.ShownCount(), 0);
  app.Advance(1);
  EXPECT_EQ(alerts.Open().at(0).title, "Está gostando do Trekko?");
  EXPECT_EQ(alerts.Open().at(0).message, "Avalie na Amazon.");
  alerts.Press(0);
  app.Step();
  EXPECT_THAT(App::Get<platform::DesktopLinks>().Opened(),
              ElementsAre("amzn://apps/android?p=com.kelvora.trekko"));
}

TEST_F(RateUsTest, TheScoreMustBeHigherOnceItHasBeenShown) {
  std::vector<int> shownAt;
  for (int step = 1; step <= 15; ++step) {
    // Clears the stored time so that the three-day rule cannot interfere and only the score
    // decides.
    Preferences::DeleteKey(RateUs::RateUsDialoguePreferencesKey_LastShownTime);
    RateUs::IncreamentScore(1);
    RateUs::instance->ShowIfNeeded(5, 10);
    if (RateUs::GetScore() == 0) {
      shownAt.push_back(step);
    }
  }
  // The first showing needs a score of 5 and sets it back to 0. From then on 10 are needed, so the
  // next comes at step 5 + 10 = 15.
  EXPECT_THAT(shownAt, ElementsAre(5, 15));
}

}  // namespace
