/*
 * Follows the offer of a seasonal theme from a visit to the parents' area to the stored choice and
 * the switch in the settings. A theme check has to run before the visit, and again after each
 * relaunch, since a relaunch starts without a checker. The choice is kept in the preferences and
 * outlives the run, while the memory of having closed the offer does not.
 */
#include <functional>

#include "engine/storage/Preferences.h"
#include "foundations/preferences/AppPrefs.h"
#include "parents/AreaTest.h"
#include "parents/seasonal/ThematicMode.h"
#include "parents/seasonal/ThematicPopUp.h"

namespace {

class ThematicPopUpTest : public AreaTest {
 protected:
  ThematicPopUpTest() { CheckTheme(); }

  // The event is pasted into the spawned description, so it can be a settings path or an inline
  // map in braces. The step gives the checker a frame to act.
  void CheckTheme(const std::string& event = "parents/seasonal/winter-holidays") {
    app.Spawn("ThemeChecker: {_settings: " + event + "}");
    app.Step();
  }

  bool IsOfferedOnAVisit() {
    app.LoadScene("ForParents");
    app.Advance(1);
    return ThematicPopUp::Instance->IsPopupShowed();
  }

  void Answer(const std::string& button) {
    app.Tap("Offer/" + button);
    app.Advance(1);
  }
};

TEST_F(ThematicPopUpTest, AnOfferThatIsOnlyClosedReturnsAtTheNextLaunch) {
  ASSERT_TRUE(IsOfferedOnAVisit());
  Answer("Dismiss");
  EXPECT_FALSE(IsOfferedOnAVisit());
  app.Relaunch();
  CheckTheme();
  EXPECT_TRUE(IsOfferedOnAVisit());
}

TEST_F(ThematicPopUpTest, OnlyTheDeclineButtonAnswersNo) {
  struct Case {
    std::string way;
    std::function<void()> close;
    int choice;
  };
  const std::vector<Case> cases = {
      {"decline", [&] { app.Tap("Offer/Decline"); }, ThematicMode::s_themeDeclined},
      {"cross", [&] { app.Tap("Offer/Dismiss"); }, ThematicMode::s_noChoiceSelected},
      {"dim layer", [&] { app.Tap({10, 10}); }, ThematicMode::s_noChoiceSelected},
      {"back key",
       [&] {
         app.Spawn("EscapeButtonClickHandler: {}");
         app.Advance(1);
         app.PressBack();
       },
       ThematicMode::s_noChoiceSelected},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.way);
    // Clearing the preferences removes the choice of the previous case, and the relaunch forgets
    // that the offer has been shown. Without both, a later case might get no offer.
    Preferences::DeleteAll();
    app.Relaunch();
    CheckTheme();
    int declined = 0;
    // Set anew in each round because it refers to that round's counter.
    ThematicPopUp::OnDeclineButtonClicked = [&] { ++declined; };
    ASSERT_TRUE(IsOfferedOnAVisit());
    each.close();
    app.Advance(1);
    EXPECT_FALSE(ThematicPopUp::Instance->IsPopupShowed());
    // The decline callback runs once whichever way the offer closes; the stored choice alone tells
    // a real no from a mere dismissal.
    EXPECT_EQ(declined, 1);
    EXPECT_EQ(AppPrefs::GetInt(AppSection::Core, AppStorageKey::ThematicMode, -1), each.choice);
  }
}

TEST_F(ThematicPopUpTest, AnAnswerSetsTheSwitchAndLastsUntilAnotherEvent) {
  int accepted = 0;
  ThematicPopUp::OnAcceptButtonClicked = [&] { ++accepted; };
  ASSERT_TRUE(IsOfferedOnAVisit());
  Answer("Accept");
  EXPECT_EQ(accepted, 1);
  EXPECT_EQ(ThematicMode::GetCachedChoice(), ThematicMode::s_themeEnabled);
  GoTo("Settings");
  // The switch was on after the acceptance, so this tap turns the theme off, and that later choice
  // is the one found after the relaunch.
  app.Tap("Season/Control/Switch");

  app.Relaunch();
  CheckTheme();
  EXPECT_EQ(ThematicMode::GetCachedChoice(), ThematicMode::s_themeDeclined);
  EXPECT_FALSE(IsOfferedOnAVisit());
  // A check with another theme key discards the answer given to the earlier event.
  CheckTheme("{_themeKey: spring, _isDisableEventByDate: false}");
  EXPECT_FALSE(ThematicMode::HasChoice());
}

TEST_F(ThematicPopUpTest, AfterItsEndTheThemeIsOffAndItsSwitchIsGone) {
  constexpr float kTwoYears = 2 * 365 * 24 * 3600;
  ASSERT_TRUE(IsOfferedOnAVisit());
  Answer("Accept");
  app.Relaunch(kTwoYears);
  CheckTheme();
  // The end of the event overrides the earlier acceptance: the choice now reads as declined, and
  // no new offer is made.
  EXPECT_EQ(ThematicMode::GetCachedChoice(), ThematicMode::s_themeDeclined);
  EXPECT_FALSE(IsOfferedOnAVisit());
  GoTo("Settings");
  EXPECT_FALSE(Shows("Winter holidays"));
}

}  // namespace
