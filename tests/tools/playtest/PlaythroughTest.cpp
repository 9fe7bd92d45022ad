#include "engine/core/Enum.h"
#include "playtest/Playthrough.h"
#include "run/hub/GameState.h"
#include "services/progress/Variables.h"
#include "support/BootGame.h"

namespace {

TEST(Playthrough, PlaysALevelInEveryStyle) {
  for (const DriveStyle style : EnumValues<DriveStyle>()) {
    SCOPED_TRACE(EnumName(style));
    TestApp app;
    EXPECT_NO_THROW(Playthrough([&] { app.Step(); }, {.level = 1, .style = style}).Play());
  }
}

TEST(Playthrough, EveryVehicleGetsThroughWithCoins) {
  for (int vehicle = 0; vehicle < std::ssize(Variables::CarJump); ++vehicle) {
    SCOPED_TRACE(vehicle);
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
  GameState::Instance->ForcePause();
  EXPECT_THROW(player.Drive(), Stuck);
}

}  // namespace
