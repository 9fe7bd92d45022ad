/*
 * Plays the parental gate as a user would: a test shows the gate, taps keys or buttons, lets the
 * app's clock run and then checks which callbacks ran. The fixture spawns the input objects,
 * instantiates the gate's template and advances one second before the first step of a test. Both
 * callbacks write into one shared list, tagged with the caller's prefix, so a test sees who was
 * answered, how and how often.
 */
#include <gmock/gmock.h>

#include "engine/audio/Playback.h"
#include "engine/content/Assets.h"
#include "engine/content/Template.h"
#include "engine/localization/Localization.h"
#include "engine/text/Text.h"
#include "parents/gate/ParentalGateMath.h"
#include "support/PassGate.h"
#include "support/TestApp.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ParentalGateTest : public testing::Test {
 protected:
  ParentalGateTest() {
    app.Spawn("{EventSystem: {}, EscapeButtonClickHandler: {}}");
    Instantiate(*Assets::Load<Template>("parents/gate/gate"));
    app.Advance(1);
  }

  static ParentalGateMath& Gate() { return **ParentalGateMath::instance; }
  static Text& TextAt(const std::string& path) {
    return *Gate().Owner().FindChild("Popup/" + path)->Find<Text>();
  }

  // The prefix is captured by value because the callbacks run after this call has returned, when
  // the argument no longer exists.
  void Show(const std::string& caller = "", bool withAnimation = true) {
    Gate().Show([this, caller] { outcomes.push_back(caller + "passed"); },
                [this, caller] { outcomes.push_back(caller + "closed"); }, withAnimation);
  }

  TestApp app;
  std::vector<std::string> outcomes;
};

TEST_F(ParentalGateTest, WrongAnswersBringNewProblemsUntilOneIsRight) {
  Show();
  for (int attempt = 0; attempt < 3; ++attempt) {
    // 99 is wrong for every problem, since no sum goes above 88. The press of Back straight after
    // it must not close the gate, so no outcome is recorded.
    TypeAtGate(app, 99);
    app.PressBack();
  }
  EXPECT_EQ(Playback::TimesPlayed("sounds/interface/gate-wrong"), 3);
  EXPECT_THAT(outcomes, IsEmpty());

  PassGate(app);
  app.Advance(2);
  EXPECT_THAT(outcomes, ElementsAre("passed"));
}

TEST_F(ParentalGateTest, EveryWayOfClosingFailsOnceAndOnlyWhenTheGateIsAtRest) {
  const std::function<void()> ways[] = {[&] { app.Tap("Popup/Close"); }, [&] { app.Tap({9, 700}); },
                                        [&] { app.PressBack(); }};
  for (const auto& close : ways) {
    outcomes.clear();
    Show();
    // This try comes right after Show, while the gate is still appearing, and must be ignored.
    // After two seconds at rest the next one closes it, and the third, a second later, must not
    // report a second "closed".
    close();
    app.Advance(2);
    EXPECT_THAT(outcomes, IsEmpty());

    close();
    app.Advance(1);
    close();
    app.Advance(1);
    EXPECT_THAT(outcomes, ElementsAre("closed"));
    EXPECT_FALSE(TestApp::CanTouch(*Gate().Owner().FindChild("Layer")));
  }
}

TEST_F(ParentalGateTest, ALeadingZeroIsReplacedAndADigitCanBeCleared) {
  Show("", false);
  app.Step();
  app.Tap("Keys/0");
  // The 9 takes the place of the 0 in the first slot instead of moving on to the second.
  app.Tap("Keys/9");
  EXPECT_EQ(TextAt("Problem/Slot1/Digit").GetText(), "9");
  app.Advance(0.3F);
  app.Tap("Popup/Clear");
  EXPECT_EQ(TextAt("Problem/Slot1/Digit").GetText(), "");
  PassGate(app);
  EXPECT_EQ(Playback::TimesPlayed("sounds/interface/gate-wrong"), 0);
}

TEST_F(ParentalGateTest, EachCallerGetsOneAnswerWhenTheGateIsShownAgain) {
  Show("a ");
  TypeAtGate(app, 99);
  app.Advance(0.5F);
  // Showing the gate for b while a is unanswered closes it for a, and the plus sign must be fully
  // visible again. When c comes right after b's correct answer, b still counts as passed.
  Show("b ");
  EXPECT_EQ(TextAt("Problem/Plus").Alpha(), 1);
  TypeAtGate(app, GateAnswer());
  Show("c ");
  PassGate(app);
  app.Advance(2);
  EXPECT_THAT(outcomes, ElementsAre("a closed", "b passed", "c passed"));
}

TEST_F(ParentalGateTest, ACallbackMayOpenTheGateAgain) {
  std::optional<Task<bool>> second;
  // The task is kept outside the callback, so that the second showing can be awaited after the
  // callback has returned.
  Gate().Show(nullptr, [&] { second = ParentalGateExtensions::ShowAsync(Gate(), true); }, false);
  app.PressBack();
  app.Advance(1);
  PassGate(app);
  EXPECT_TRUE(app.Await(second.value()));
}

TEST_F(ParentalGateTest, SumsHaveTwoDigitsAndOnlyHardOnesATwoDigitAddend) {
  for (const bool isHard : {true, false}) {
    Gate().SetDifficultyLevel(isHard);
    // One round proves little about the limits, so each difficulty is shown 200 times.
    for (int round = 0; round < 200; ++round) {
      Show();
      EXPECT_GE(GateAnswer(), 21);
      EXPECT_LE(GateAnswer(), isHard ? 88 : 78);
      EXPECT_EQ(TextAt("Problem/RightTens").Owner().IsActive(), isHard);
    }
  }
}

TEST_F(ParentalGateTest, TheTitleFollowsTheLanguageAndFallsBackToEnglish) {
  const std::string english = TextAt("Title").GetText();
  for (const std::string& code : Localization::LanguageCodes()) {
    Localization::SetCurrentLanguageCode(code);
    Show();
    // Equality is checked both ways: the title must differ from the English one in every language
    // but the English variants and "ml", so a missing translation fails too.
    EXPECT_EQ(TextAt("Title").GetText() == english, code.starts_with("en") || code == "ml") << code;
  }
}

TEST_F(ParentalGateTest, ASecondGateGivesWayToTheFirst) {
  const Ref<ParentalGate> first = ParentalGate::GetInstance();
  const Ref<GameObject> second = Instantiate(*Assets::Load<Template>("parents/gate/gate"));
  app.Step();
  EXPECT_FALSE(second);
  EXPECT_EQ(ParentalGate::GetInstance(), first);
}

}  // namespace
