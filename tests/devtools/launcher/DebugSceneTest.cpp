/*
 * Drives the debug launcher from its picker wheels into a run and back again, and checks that a
 * normal launch shows none of the tools. The tests turn the wheels by touch, tap Load, and then
 * leave the run by its exit or by finishing it. One test flings a wheel directly to measure how
 * far it coasts.
 */
#include "../OpenLauncher.h"
#include "devtools/launcher/DebugScene.h"
#include "devtools/launcher/DebugScroll.h"
#include "engine/console/ConsoleActions.h"
#include "engine/console/DebugConsole.h"
#include "playtest/Playthrough.h"
#include "playtest/RewardPlayer.h"
#include "services/progress/SaveProfil.h"
#include "services/progress/Variables.h"
#include "shell/game/GameBootstrapper.h"
#include "shell/navigation/SceneLoader.h"

namespace {

using Kelvora::DebugTools::DebugScroll;

/// An entry's height on the screen of the tests.
constexpr float kEntryPixels = 52;

std::string Selected(const std::string& picker) {
  return World::FindObject(picker)->Find<DebugScroll>()->GetSelectedValue();
}

/// Lets go at rest.
void Turn(TestApp& app, const std::string& picker, float entries) {
  // The first move goes 20 pixels in the direction of the turn, so the measured drag of whole
  // entries only begins once the finger is already moving.
  const Vec2 grip = ScreenSpot(picker).Point() + Vec2(0, Sign(entries) * 20);
  app.Press(picker);
  app.Move(grip);
  app.Move(grip + Vec2(0, entries * kEntryPixels), 0, 5);
  // A frame without movement before the release leaves the wheel no speed to coast with.
  app.Step();
  app.Release();
  app.Advance(1);
}

TEST(DebugScene, StartsThePickedRunAndItsExitLeadsBack) {
  TestApp app;
  OpenLauncher(app);
  Turn(app, "Worlds", 1.3F);
  // A wheel settles on the nearest entry, so 2.7 entries end on level id 3 and 1.3 entries count
  // as one.
  Turn(app, "Levels", 2.7F);
  Turn(app, "Cars", -1);
  app.Tap("Load");
  ASSERT_TRUE(Reaches(app, "Gameplay"));
  EXPECT_EQ(*Variables::CurrentPack, PackType::Candy);
  EXPECT_EQ(*Variables::LevelId, 3);
  EXPECT_EQ(SaveProfil::LoadIdTransport(), 19);

  app.Advance(3);
  app.PressBack();
  app.Advance(2);
  // Back alone does not leave the run, only the tap on Exit below does.
  EXPECT_EQ(Scenes::ActiveName(), "Gameplay");

  TapWhenFree(app, "Exit");
  app.Advance(2);
  ExpectLauncher(app);
  EXPECT_EQ(Selected("Worlds"), "Forest");
  // The way back must not leave a second bootstrapper or console beside the first.
  EXPECT_EQ(World::FindAll<Kelvora::Structure::GameBootstrapper>().size(), 1);
  EXPECT_EQ(World::FindAll<DebugConsole>().size(), 1);

  // A run that is started in any other way has its own exit again.
  AllServices::Single<SceneLoader>()->StartGame();
  TapWhenFree(app, "Exit");
  EXPECT_TRUE(Reaches(app, "Garage"));
}

TEST(DebugScene, AFinishedRunLeadsBackEvenAfterARestart) {
  TestApp app;
  OpenLauncher(app);
  app.Tap("Load");
  ASSERT_TRUE(Reaches(app, "Gameplay"));
  app.Advance(3);
  // A restart loads the run anew, and it must still be known then that the launcher started it.
  AllServices::Single<SceneLoader>()->RestartGame();
  app.Advance(3);

  Playthrough run([&] { app.Step(); }, {});
  run.Drive();
  run.Finish();
  run.PlayMiniGame();
  Hands hands([&] { app.Step(); });
  RewardPlayer reward(hands);
  if (reward.WatchBar()) {
    reward.OpenGift();
  }
  reward.WaitForButtons();
  app.Tap("RewardPanel/Next");
  app.Advance(3);
  ExpectLauncher(app);
}

TEST(DebugScene, AFlungWheelCoastsAtItsTopSpeedAtMostAndRestsOnAnEntry) {
  TestApp app;
  OpenLauncher(app);
  std::vector<std::string> numbers(100);
  // Each entry is its own index, so the selected text tells how many entries the wheel has
  // travelled.
  std::ranges::generate(numbers, [next = 0]() mutable { return std::to_string(next++); });
  const Ref<DebugScroll> wheel = World::FindObject("Cars")->Find<DebugScroll>();
  wheel->Configure(numbers);

  PointerEvent flick;
  // At 52 pixels an entry this is about 96 entries in a single event, so the speed limit decides
  // the distance and not the flick.
  flick.delta = {0, 5000};
  wheel->OnDragEnd(flick);
  app.Advance(5);

  // 50 entries a second, falling to a tenth each second, cover 50 / ln 10.
  EXPECT_NEAR(std::stoi(Selected("Cars")), 21.7, 1);
  const Vec2 band = ScreenSpot("Cars/Wheel/Band").Point();
  // The entry has to stand in the middle of the band, which shows that the wheel did not stop
  // between two entries.
  EXPECT_NEAR(ScreenSpot(wheel->Owner().FindChild("Wheel")->Child(6)).Point().y, band.y, 0.01);
}

TEST(DebugScene, ANormalLaunchHasNoneOfTheTools) {
  TestApp app;
  Playthrough run([&] { app.Step(); }, {});
  run.Launch();
  run.Start();
  EXPECT_FALSE(World::Find<DebugConsole>(Search::All));
  EXPECT_FALSE(World::FindObject("Reporter"));
  EXPECT_TRUE(ConsoleActions::Titles().empty());
  // The overlays are part of a normal launch too, but each must be switched off.
  for (const Ref<GameObject>& overlay : World::FindObject("DebugOverlays")->Children()) {
    EXPECT_FALSE(overlay->IsActive()) << overlay->Name();
  }
}

}  // namespace
