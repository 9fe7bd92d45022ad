#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/ContentFolders.h"
#include "engine/core/Random.h"
#include "minigames/older/OlderStage.h"
#include "minigames/older/frame/EndMission.h"
#include "playtest/OlderGamePlayer.h"

namespace {

namespace fs = std::filesystem;

struct Level {
  std::string world;
  std::string name;
  std::string pattern;

  std::string Game() const { return fmt::format("minigames/{}/{}/game", world, name); }
};

void PrintTo(const Level& level, std::ostream* out) {
  *out << level.Game();
}

fs::path MiniGamesFolder() {
  return fs::path(ContentFolders().front()) / "minigames";
}

/// Every game that is made from a pattern.
std::vector<Level> Levels() {
  constexpr std::string_view kFromPattern = "from: minigames/patterns/";
  std::vector<Level> levels;
  for (const auto& entry : fs::recursive_directory_iterator(MiniGamesFolder())) {
    if (entry.path().filename() != "game.yaml") {
      continue;
    }
    const fs::path folder = entry.path().parent_path();
    std::ifstream file(entry.path());
    for (std::string line; std::getline(file, line);) {
      if (line.starts_with(kFromPattern)) {
        levels.push_back(
            {folder.parent_path().filename(), folder.filename(), line.substr(kFromPattern.size())});
      }
    }
  }
  std::ranges::sort(levels, {}, &Level::Game);
  return levels;
}

/// With TREKKO_SHOTS naming a folder, keeps a numbered picture of the screen there.
void Photograph(const Level& level, int number) {
  if (const char* folder = std::getenv("TREKKO_SHOTS")) {  // NOLINT(concurrency-mt-unsafe)
    TestApp::Screenshot(fmt::format("{}/{}-{}-{:02}.png", folder, level.world, level.name, number));
  }
}

class OlderLevels : public testing::TestWithParam<Level> {};

TEST_P(OlderLevels, IsWonByTouchesOnTheNarrowestScreenDespiteMistakes) {
  const Level& level = GetParam();
  AppOptions options;
  options.screen.size = {1024, 768};
  OlderStage stage(level.world, level.Game(), options);
  stage.Game().StartEndMission(0);
  stage.Advance(4);
  int shots = 0;
  Photograph(level, shots++);

  OlderGamePlayer player(stage, [&](float seconds) { stage.Advance(seconds); });
  player.Play([&] { Photograph(level, shots++); });

  for (int waits = 0; waits < 10 && stage.TimesEnded() == 0; ++waits) {
    stage.Advance(1.2F);
    Photograph(level, shots++);
  }
  EXPECT_TRUE(stage.IsRecorded());
  EXPECT_EQ(stage.TimesEnded(), 1);
  EXPECT_TRUE(stage.Named("Party")->IsActive());
}

TEST_P(OlderLevels, CanStillBeWonAfterAWildScribble) {
  for (int seed = 1; seed <= 4; ++seed) {
    SCOPED_TRACE(seed);
    AppOptions options;
    options.seed = seed;
    options.screen.size = {1680, 720};
    OlderStage stage(GetParam().world, GetParam().Game(), options);
    stage.Game().StartEndMission(0);
    Random random(seed);
    const auto anywhere = [&] { return Vec2(random.Range(360, 1320), random.Range(0, 720)); };
    for (int stroke = 0; stroke < 40 * seed; ++stroke) {
      stage.Drag(anywhere(), anywhere(), random.Range(1, 12));
      stage.Tap(anywhere());
    }

    OlderGamePlayer(stage, [&](float seconds) { stage.Advance(seconds); }).Play();

    stage.Advance(10);
    EXPECT_EQ(stage.TimesEnded(), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Content, OlderLevels, testing::ValuesIn(Levels()), [](const auto& info) {
  std::string name = info.param.world + '_' + info.param.name;
  std::ranges::replace(name, '-', '_');
  return name;
});

TEST(OlderPatterns, EachIsUsedButNoneTwiceInAWorld) {
  const std::vector<Level> levels = Levels();
  for (const auto& entry : fs::directory_iterator(MiniGamesFolder() / "patterns")) {
    const std::string pattern = entry.path().stem();
    std::vector<std::string> worlds;
    for (const Level& level : levels) {
      if (level.pattern == pattern) {
        worlds.push_back(level.world);
      }
    }
    EXPECT_FALSE(worlds.empty()) << pattern;
    EXPECT_TRUE(std::ranges::adjacent_find(worlds) == worlds.end()) << pattern;
  }
}

}  // namespace
