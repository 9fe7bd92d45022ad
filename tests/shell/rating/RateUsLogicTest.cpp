/*
 * Checks after which level totals the review is asked for, and that the request reaches the
 * platform's review flow through the controller made at launch.
 */
#include "platform/desktop/DesktopReviewFlow.h"
#include "services/progress/SavedData.h"
#include "shell/rating/RateUsLogic.h"
#include "support/TestApp.h"

namespace {

TEST(RateUsLogic, AsksAfterTheFirstLevelAndEveryFifth) {
  TestApp app;
  std::vector<int> askedAfter;
  for (int levels = 0; levels <= 11; ++levels) {
    // The check comes before the count goes up, so the total equals the loop's number; 0 must not
    // ask. The bracket closing the message keeps 1 from matching 10 or 11.
    RateUsLogic::CheckAndShow();
    if (app.Logged(fmt::format("Conditions met (TotalLevels: {})", levels))) {
      askedAfter.push_back(levels);
    }
    SavedData::IncrementTotalLevelsCount();
  }
  EXPECT_THAT(askedAfter, testing::ElementsAre(1, 5, 10));
}

TEST(RateUsLogic, ReachesTheStoresReviewThroughTheLaunchsController) {
  TestApp app;
  app.LoadScene("IntroScene");
  app.Advance(5);
  SavedData::IncrementTotalLevelsCount();
  RateUsLogic::CheckAndShow();
  app.Step(3);
  EXPECT_EQ(App::Get<platform::DesktopReviewFlow>().launches, 1);
}

}  // namespace
