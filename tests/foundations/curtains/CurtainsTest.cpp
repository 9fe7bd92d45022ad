/*
 * Checks the two full-screen curtains, SceneTransition for scene changes and ScreenTransition for
 * blinds, by advancing time in small amounts and looking at alpha, input blocking and the active
 * scene. A change closes the curtain, swaps the scene while it is shut and then opens it again.
 * Alpha 1 means closed and 0 open, but input blocking is checked separately because a transparent
 * change blocks touches at alpha 0. Both curtains are reached through static accessors, and each
 * test starts in the scene "First".
 */
#include "engine/audio/Playback.h"
#include "engine/content/Scenes.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "foundations/curtains/SceneTransition.h"
#include "foundations/curtains/ScreenTransition.h"
#include "support/BootGame.h"

namespace {

using testing::ElementsAre;

class CurtainsTest : public testing::Test {
 protected:
  // The scenes have to be registered before "First" can be loaded, and the curtain is fetched once
  // that scene is in place.
  CurtainsTest() {
    UseEmptyScenes({"First", "Second"});
    app.LoadScene("First");
    curtain = SceneTransition::_instance();
  }

  // Takes the shared base type, so it serves both curtains. Alpha is compared exactly: a fade that
  // has not quite finished counts as not open.
  void ExpectOpen(const Curtain& either) {
    EXPECT_EQ(either.Alpha(), 0);
    EXPECT_FALSE(either.BlocksInput());
  }

  TestApp app;
  Ref<SceneTransition> curtain;
};

TEST_F(CurtainsTest, TheSceneChangesBehindAWhiteCurtainThatThenOpens) {
  curtain->LoadSceneWithTransition("Second", false, 1);
  EXPECT_TRUE(curtain->BlocksInput());
  app.Advance(0.45F);
  EXPECT_EQ(Scenes::ActiveName(), "First");

  // With a duration of 1 the swap falls at about half time: not yet at 0.45 seconds, but within
  // the next 0.1.
  ASSERT_TRUE(app.AdvanceUntil([] { return Scenes::ActiveName() == "Second"; }, 0.1F));
  EXPECT_EQ(curtain->imageForTransition()->GetColor(), Color::White());
  EXPECT_EQ(curtain->previouSceneName, "First");
  EXPECT_EQ(Playback::TimesPlayed("sounds/interface/curtain"), 1);

  app.Advance(0.6F);
  ExpectOpen(*curtain);
  // The curtain is still the same instance after the swap, so references to it stay valid across
  // scene changes.
  EXPECT_EQ(SceneTransition::_instance(), curtain);
}

TEST_F(CurtainsTest, ItOpensOnTheOldSceneWhenTheNewOneIsMissing) {
  curtain->LoadSceneWithTransition("Nowhere", false, 1);
  app.Advance(1.2F);

  // A missing scene is reported as one error that names it, and the curtain still opens, so the
  // player is not left behind a closed screen.
  EXPECT_THAT(app.TakeErrors(), ElementsAre(testing::HasSubstr("Nowhere")));
  ExpectOpen(*curtain);
}

TEST_F(CurtainsTest, AQuickLoadWaitsForTheCurtainToCloseAndEndsOpen) {
  std::vector<std::string> fades;
  curtain->FadeStarted.Subscribe(curtain,
                                 [&](float to) { fades.push_back(fmt::format("to {}", to)); });
  curtain->FadeEnded.Subscribe(curtain,
                               [&](float at) { fades.push_back(fmt::format("at {}", at)); });

  const Routine change = curtain->LoadSceneAsyncWithTransition("Second", 1, Color::Black());
  // Black was asked for, but directly after the call the image is still clear.
  EXPECT_EQ(curtain->imageForTransition()->GetColor(), Color::Clear());
  ASSERT_TRUE(app.AdvanceUntil([] { return Scenes::ActiveName() == "Second"; }));
  EXPECT_EQ(curtain->Alpha(), 1) << "the cut is hidden";
  app.Await(change);

  app.Advance(0.6F);
  ExpectOpen(*curtain);
  // The opening fade announces its start before the closing fade announces its end, so listeners
  // cannot rely on strict start and end pairs.
  EXPECT_THAT(fades, ElementsAre("to 1", "to 0", "at 1", "at 0"));
}

TEST_F(CurtainsTest, AChangeAskedForDuringAnotherIsRefusedUntilThatOneIsOver) {
  curtain->LoadSceneWithTransition("Second", false, 1);
  app.Advance(0.2F);
  // Both kinds of request are turned down while the first change runs. They are not queued either:
  // 1.5 seconds after the swap the active scene is still "Second".
  curtain->LoadSceneWithTransition("First", false, 1);
  curtain->LoadSceneAsyncWithTransition("First", 1);
  EXPECT_TRUE(app.Logged("[SceneTransition] First is refused"));
  ASSERT_TRUE(app.AdvanceUntil([] { return Scenes::ActiveName() == "Second"; }));
  EXPECT_EQ(curtain->Alpha(), 1) << "the cut is hidden";
  EXPECT_TRUE(SceneTransition::IsChanging());

  app.Advance(1.5F);
  EXPECT_EQ(Scenes::ActiveName(), "Second");
  ExpectOpen(*curtain);
  EXPECT_FALSE(SceneTransition::IsChanging());
  // Once IsChanging is false, the same request is accepted.
  app.Await(curtain->LoadSceneAsyncWithTransition("First", 1));
  EXPECT_EQ(Scenes::ActiveName(), "First");
}

TEST_F(CurtainsTest, AnAddedSceneComesAndGoes) {
  std::vector<bool> loaded;
  // Runs after the loading and again after the unloading, hence true and then false. The added
  // scene does not become the active one.
  const auto look = [&] { loaded.push_back(Scenes::IsLoaded("Second")); };
  app.Await(curtain->LoadAdditiveSceneAsyncWithTransition("Second", 1, {}, look));
  app.Await(curtain->UnloadAdditiveSceneAsyncWithTransition("Second", 1, {}, look));

  EXPECT_THAT(loaded, ElementsAre(true, false));
  EXPECT_EQ(Scenes::ActiveName(), "First");
}

TEST_F(CurtainsTest, AddedTasksRunOnceBehindTheClosedCurtainAroundTheLoad) {
  std::vector<std::string> seen;
  // Returns a delay, so each task takes time of its own, and records the scene and alpha at its
  // start.
  const auto look = [&] {
    seen.push_back(fmt::format("{} {}", Scenes::ActiveName(), curtain->Alpha()));
    return Delay(0.3F);
  };
  curtain->AddPreLoadTaskOperation(look);
  curtain->AddPostLoadTaskOperation(look);
  app.Await(curtain->LoadSceneWithOperationsAsync("Second", {}, 1));
  // No tasks are added for this second change. Were the earlier ones kept, seen would hold four
  // entries instead of two.
  app.Await(curtain->LoadSceneWithOperationsAsync("First", {}, 1));

  EXPECT_THAT(seen, ElementsAre("First 1", "Second 1"));
  ExpectOpen(*curtain);
}

TEST_F(CurtainsTest, AChangeInTwoHalvesStaysClosedBetweenThem) {
  app.Await(curtain->LoadSceneAsyncTransitionIn("Second", 1, true));
  // Two seconds is well past the length of the change, so the curtain stays shut until
  // TransitionOut is called, not merely for a while.
  app.Advance(2);
  EXPECT_EQ(curtain->Alpha(), 1);
  EXPECT_TRUE(curtain->BlocksInput());

  app.Await(curtain->TransitionOut(1));
  ExpectOpen(*curtain);
}

TEST_F(CurtainsTest, TheBlindsOpenByThemselvesOnlyInAutomaticMode) {
  const Ref<ScreenTransition> blinds = ScreenTransition::Instance();
  std::vector<float> alphaWhenClosed;
  // Despite its name, this event comes when the blinds are fully closed: alpha is 1 both times, in
  // automatic and in manual mode.
  ScreenTransition::OnFadeOut->Subscribe(blinds,
                                         [&] { alphaWhenClosed.push_back(blinds->Alpha()); });
  blinds->ShowBlinds(1);
  app.Advance(1.1F);
  ExpectOpen(*blinds);

  ScreenTransition::SetMode(false);
  blinds->ShowBlinds(1);
  // In manual mode neither a scene load nor three more seconds opens the blinds; HideBlinds has to
  // be called.
  app.LoadScene("Second");
  app.Advance(3);
  EXPECT_EQ(blinds->Alpha(), 1);
  EXPECT_THAT(alphaWhenClosed, ElementsAre(1, 1));

  app.Await(blinds->HideBlinds(1));
  ExpectOpen(*blinds);
}

TEST_F(CurtainsTest, BlindsThatCloseAgainWhileOpeningKeepTouchesOut) {
  int taps = 0;
  app.Spawn("{name: Screen, Canvas: {}, EventSystem: {}, Image: {}, Button: {}}");
  World::Find<Button>()->onClick.Subscribe(curtain, [&] { ++taps; });
  ScreenTransition::SetMode(false);
  ScreenTransition::Instance()->HideBlinds(1);
  app.Advance(0.2F);
  // Interrupts an opening that is 0.2 seconds old. The abandoned opening must not release the
  // touches later, when it would have ended.
  ScreenTransition::Instance()->ShowBlinds(1);
  app.Advance(1);
  app.Tap(Vec2(300, 300));
  EXPECT_EQ(taps, 0);

  app.Await(ScreenTransition::Instance()->HideBlinds(1));
  app.Tap(Vec2(300, 300));
  EXPECT_EQ(taps, 1);
}

TEST_F(CurtainsTest, ItCanBlinkWithoutAChangeOrOnlyKeepTouchesOutDuringOne) {
  curtain->TransitionFadeInOut();
  app.Advance(0.5F);
  // The blink is fully closed at half a second and open again by 1.1 seconds.
  EXPECT_NEAR(curtain->Alpha(), 1, 0.01);
  app.Advance(0.6F);
  ExpectOpen(*curtain);

  curtain->LoadSceneWithTransition("Second", /*transparent=*/true, 1);
  app.Advance(0.6F);
  EXPECT_EQ(Scenes::ActiveName(), "Second");
  // A transparent change shows nothing, yet it holds back touches while the scene is being
  // swapped.
  EXPECT_EQ(curtain->Alpha(), 0);
  EXPECT_TRUE(curtain->BlocksInput());
}

TEST_F(CurtainsTest, ACancelledChangeLoadsNothing) {
  const CancellationSource cancellation;
  curtain->LoadSceneWithOperationsAsync("Second", cancellation.Token(), 1);
  app.Advance(0.1F);
  // Cancelled 0.1 seconds in, before the scene would be swapped. The alpha check below asks only
  // that the curtain is not left fully closed.
  cancellation.Cancel();
  app.Advance(2);
  EXPECT_EQ(Scenes::ActiveName(), "First");
  EXPECT_LT(curtain->Alpha(), 1);
}

TEST_F(CurtainsTest, BlindsThatAreForcedAwayGoAtOnce) {
  const Ref<ScreenTransition> blinds = ScreenTransition::Instance();
  blinds->ShowBlindsRoutine(1);
  app.Advance(0.2F);
  EXPECT_TRUE(ScreenTransition::IsShown());
  // No time passes between this call and the checks, so the blinds must vanish within the call
  // itself, in the middle of their fade.
  blinds->ForceToHide();
  EXPECT_FALSE(ScreenTransition::IsShown());
  EXPECT_FALSE(blinds->ImageForTransition()->IsActiveAndEnabled());
}

}  // namespace
