/*
 * Drives a real run over its finish line and follows what comes after: the roll-out, the
 * celebration, the hand-over, and leaving or restarting on the way. Most tests begin with
 * DriveToTheLine, which counts the finish and hand-over signals and returns with the pedal still
 * held. Others load scenes directly and compare the number of open asset handles to see what a run
 * keeps or lets go.
 */
#include "engine/content/AssetHandle.h"
#include "engine/content/Scenes.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "foundations/curtains/ScreenTransition.h"
#include "run/DriveTest.h"
#include "run/finish/FinishSequence.h"
#include "run/mission/ItemsForMission.h"
#include "run/players/SittingNuro.h"
#include "services/progress/Variables.h"
#include "services/sounds/MissionSounds.h"
#include "shell/navigation/SceneLoader.h"

namespace {

class FinishTest : public DriveTest {
 protected:
  void DriveToTheLine() {
    StartRun();
    // The counters must be attached after StartRun, as the GameState they listen to belongs to the
    // run, and before the end is forced, so that no signal is missed.
    GameState::Instance->OnFinished.Subscribe(App::Current(), [this] { ++finishes; });
    GameState::Instance->OnFinishCompleted.Subscribe(App::Current(), [this] { ++handOvers; });
    GameState::Instance->ForceEndRun();
    app.Press("Pedal");
    // A failed assertion here ends only this helper, not the test that called it.
    ASSERT_TRUE(app.AdvanceUntil([this] { return finishes > 0; }, 60));
  }

  void WaitForScene(const std::string& name) {
    ASSERT_TRUE(app.AdvanceUntil([&] { return Scenes::ActiveName() == name; }));
  }

  int finishes = 0;
  int handOvers = 0;
};

TEST_F(FinishTest, RollsOutWhateverThePedalDoesThenCelebratesAndHandsOver) {
  DriveToTheLine();
  const float line = Car().Position().x;
  // Letting go and pressing again must not change the roll-out: the car still stops about 22 units
  // past the line within 3.3 seconds, before the hand-over.
  app.Release();
  app.Press("Pedal");
  app.Advance(3.3F);
  EXPECT_NEAR(Car().Position().x - line, 22, 1);
  EXPECT_NEAR(Speed(), 0, 0.01);
  EXPECT_FALSE(Playback::IsPlaying("sounds/run/engine-car"));
  EXPECT_EQ(handOvers, 0);

  ASSERT_TRUE(app.AdvanceUntil([this] { return handOvers > 0; }));
  for (const char* sound : {"driver/hop", "driver/yay", "run/confetti", "run/to-minigame"}) {
    EXPECT_EQ(Playback::TimesPlayed(std::string("sounds/") + sound), 1) << sound;
  }
  EXPECT_FALSE(World::FindObject("Hud"));
  EXPECT_TRUE(TestApp::CanTouch(*World::FindObject("Exit")));
}

TEST_F(FinishTest, CrossingTheLineAgainChangesNothing) {
  DriveToTheLine();
  // Puts the car back before the line while the finish is under way. Twelve seconds leave time for
  // a second finish or hand-over to show itself.
  Car().SetPosition(Car().Position() - Vec3(5, 0, 0));
  app.Advance(12);
  EXPECT_EQ(finishes, 1);
  EXPECT_EQ(handOvers, 1);
}

TEST_F(FinishTest, LeavingDuringTheFinishEndsItAndReleasesTheLevel) {
  app.LoadScene("Garage");
  // The garage is given time to settle before its open handles are counted, since that count is
  // what must be reached again after the run.
  app.Advance(10);
  const int openLoads = AssetHandle::OpenCount();
  DriveToTheLine();
  app.Release();
  app.Tap("Exit");
  WaitForScene("Garage");
  // Also long enough for a hand-over left pending by the finish to arrive, which the count below
  // would show.
  app.Advance(10);

  EXPECT_EQ(handOvers, 0);
  EXPECT_FALSE(AllServices::Single<FinishSequence>());
  EXPECT_FALSE(AllServices::Single<IFollowingCamera>());
  EXPECT_FALSE(AllServices::Single<MissionSounds>());
  EXPECT_EQ(AssetHandle::OpenCount(), openLoads);
}

TEST_F(FinishTest, ARestartBeginsAFreshRun) {
  DriveToTheLine();
  app.Release();
  // Keeps hold of the old run's state across the restart. The reference turns false once that
  // state is gone, which is how the wait below knows that the old run has ended.
  const Ref<GameState> first = *GameState::Instance;
  AllServices::Single<SceneLoader>()->RestartGame();
  EXPECT_TRUE(first->IsRestart);

  ASSERT_TRUE(app.AdvanceUntil([&] { return !first && !ScreenTransition::IsShown(); }));
  app.Advance(2);
  EXPECT_LT(Car().Position().x, 0);
  EXPECT_NEAR(Speed(), 10, 0.3);
  EXPECT_FALSE(GameState::Instance->IsRestart);
}

TEST_F(FinishTest, ARunMayBeLeftAtAnyMomentOfItsLoading) {
  UseEmptyScenes({"Garage"});
  Variables::LevelId = 1;
  // Leaves after 0 to 29 frames, so that each of the first stages of loading is interrupted once.
  // Five frames later neither the car nor the finish may remain.
  for (int frames = 0; frames < 30; ++frames) {
    app.LoadScene("Gameplay");
    app.Step(frames);
    app.LoadScene("Garage");
    app.Step(5);
    EXPECT_FALSE(CommonCamera::Car) << frames;
    EXPECT_FALSE(AllServices::Single<FinishSequence>()) << frames;
  }
}

TEST_F(FinishTest, TheFansCheerAndTheDriverComesToTheFront) {
  DriveToTheLine();
  const Ref<SkeletonAnimation> fan = World::FindObject("Fan1")->FindInChildren<SkeletonAnimation>();
  std::vector<std::string> shown;
  ASSERT_TRUE(app.AdvanceUntil([&] {
    // Notes a name only when it differs from the last one, so many frames of "want" followed by
    // "happy" give just two entries.
    if (shown.empty() || shown.back() != fan->Current(1)->Name()) {
      shown.push_back(fan->Current(1)->Name());
    }
    return handOvers > 0;
  }));
  EXPECT_THAT(shown, testing::ElementsAre("want", "happy", "dance"));
  EXPECT_EQ(SittingNuro::Instance->Nuro()->Find<SkeletonAnimation>()->SortingOrder(), 25);
}

TEST_F(FinishTest, ARestartKeepsTheLevelsContentUntilTheRunIsLeft) {
  UseEmptyScenes({"Garage"});
  const auto loadsInTheGarage = [this] {
    app.LoadScene("Garage");
    app.Advance(3);
    return AssetHandle::OpenCount();
  };
  const auto loadsInARun = [this] {
    app.LoadScene("Gameplay");
    app.Advance(2);
    return AssetHandle::OpenCount();
  };
  const int atRest = loadsInTheGarage();
  const int inOneRun = loadsInARun();
  // Marks the current run as restarting before the scene is loaded again, so its handles stay open
  // beside those of the new run and the count rises. The new run is not marked, so going to the
  // garage brings the count back to where it began.
  GameState::Instance->IsRestart = true;
  EXPECT_GT(loadsInARun(), inOneRun + ItemsForMission::ItemsCount);
  EXPECT_EQ(loadsInTheGarage(), atRest);
}

}  // namespace
