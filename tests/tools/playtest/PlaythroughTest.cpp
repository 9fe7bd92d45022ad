/*
 * Checks the automatic player itself: that it gets through with each style and vehicle, and that
 * it throws `Stuck` instead of waiting for ever when a run can't go on. The failing cases first
 * bring a run into being with `Start`, and then spoil it by a pause or by leaving the scene.
 */
#include "engine/core/Enum.h"
#include "playtest/Playthrough.h"
#include "playtest/RewardPlayer.h"
#include "run/hub/GameState.h"
#include "services/progress/Variables.h"
#include "shell/navigation/SceneLoader.h"
#include "support/BootGame.h"

namespace {

TEST(Playthrough, PlaysALevelInEveryStyle) {
  for (const DriveStyle style : EnumValues<DriveStyle>()) {
    SCOPED_TRACE(EnumName(style));
    TestApp app;
    // No `BootGame` here: `Play` begins with an app that has no scene.
    EXPECT_NO_THROW(Playthrough([&] { app.Step(); }, {.level = 1, .style = style}).Play());
  }
}

TEST(Playthrough, EveryVehicleGetsThroughWithCoins) {
  for (int vehicle = 0; vehicle < std::ssize(Variables::CarJump); ++vehicle) {
    SCOPED_TRACE(vehicle);
    // The app and the player share the seed, which differs for each vehicle.
    const std::uint64_t seed = vehicle;
    TestApp app({.seed = seed});
    BootGame(app);
    Playthrough player([&] { app.Step(); },
                       {.level = 1, .vehicle = vehicle, .style = DriveStyle::Mash, .seed = seed});
    player.Start();
    EXPECT_NO_THROW(player.Drive());
    EXPECT_GT(*Variables::CoinsPerLevel, 0);
  }
}

TEST(Playthrough, NoticesAVehicleThatIsStuck) {
  TestApp app;
  BootGame(app);
  Playthrough player([&] { app.Step(); }, {.level = 1, .style = DriveStyle::Idle});
  player.Start();
  // In a paused run the vehicle gets nowhere, so `Drive` has to give up by itself.
  GameState::Instance->ForcePause();
  EXPECT_THROW(player.Drive(), Stuck);
}

// Waiting must outlive what it waits for: the run's signals go with its scene.
TEST(Playthrough, IsStuckWhenTheRunEndsWhileItWaits) {
  TestApp app;
  BootGame(app);
  bool leaveTheRun = false;
  const auto runFrame = [&] {
    app.Step();
    // The exchange clears the flag, so the menu is loaded only once, in the first frame after
    // `Start` has returned and while `Finish` is waiting.
    if (std::exchange(leaveTheRun, false)) {
      AllServices::Single<SceneLoader>()->LoadSceneByName("MainMenu");
    }
  };
  Playthrough player(runFrame, {.level = 1});
  player.Start();
  leaveTheRun = true;

  EXPECT_THROW(player.Finish(), Stuck);
  EXPECT_FALSE(*GameState::Instance) << "the run has gone";
  Hands hands(runFrame);
  // The flag is down by now, so these frames only step the app in which the run is gone.
  EXPECT_THROW(RewardPlayer(hands).WatchBar(), Stuck);
}

}  // namespace
