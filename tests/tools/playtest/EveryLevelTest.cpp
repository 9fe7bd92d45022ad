/*
 * Plays each level of each world from start to reward, as a test of its own in a fresh app. A
 * single number decides everything about a test: world, level, vehicle, style, screen and seed, so
 * a failure can be repeated by its number alone.
 */
#include <array>

#include "engine/core/Enum.h"
#include "playtest/Playthrough.h"
#include "services/progress/SavedData.h"
#include "services/progress/Variables.h"
#include "support/BootGame.h"
#include "support/TestApp.h"

namespace {

constexpr int kLevelsPerWorld = 8;
constexpr int kLevels = kLevelsPerWorld * Variables::PackPriority.size();
const auto kScreens = std::to_array<Vec2i>({{1280, 720}, {1024, 768}, {1680, 720}});
constexpr auto kStyles = std::to_array({DriveStyle::Gas, DriveStyle::Mash, DriveStyle::Idle});

/// Vehicles, styles and screens take turns, so that every style meets every screen.
PlayOptions OptionsOf(int number) {
  // Number 19 gives the world at index 2, level 3 and the style at index 1, which is Mash.
  return {.world = Variables::PackPriority.at(number / kLevelsPerWorld),
          .level = number % kLevelsPerWorld,
          .vehicle = static_cast<int>(number % Variables::CarJump.size()),
          .style = kStyles.at(number % kStyles.size()),
          .seed = static_cast<std::uint64_t>(number)};
}

// World and level together differ for each number, as GoogleTest needs unique names.
std::string NameOf(const testing::TestParamInfo<int>& info) {
  const PlayOptions options = OptionsOf(info.param);
  return fmt::format("{}{}", EnumName(options.world), options.level);
}

using Level = testing::TestWithParam<int>;

TEST_P(Level, IsPlayedToItsEnd) {
  const PlayOptions options = OptionsOf(GetParam());
  // The screen moves on after each round of three styles, so nine numbers in a row cover all nine
  // pairs. Number 19 gives 19 / 3 = 6, and 6 % 3 = 0, the first screen.
  const Vec2i screen = kScreens.at(GetParam() / kStyles.size() % kScreens.size());
  TestApp app({.seed = options.seed, .screen = {.size = screen}});
  BootGame(app);

  Playthrough player([&] { app.Step(); }, options);
  player.Start();
  player.Drive();
  player.Finish();
  player.PlayMiniGame();
  player.TakeReward();
  EXPECT_TRUE(SavedData::IsMissionComplete(options.level, options.world));
}

INSTANTIATE_TEST_SUITE_P(Every, Level, testing::Range(0, kLevels), NameOf);

}  // namespace
