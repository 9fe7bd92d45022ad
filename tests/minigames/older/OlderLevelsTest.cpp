/*
 * Plays the older levels through by touch in three ways: with a player that also makes mistakes,
 * by copying the hint hand, and after a random scribble. Levels lists the games built on the
 * shared patterns, and the parameterised tests run once for each of them. A last test compares
 * that list with the folder of patterns. All waiting is simulated time on the stage, so pauses
 * cost no real seconds.
 */
#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "app/ContentFolders.h"
#include "engine/audio/Playback.h"
#include "engine/core/Random.h"
#include "engine/graphics/Camera.h"
#include "minigames/Games.h"
#include "minigames/older/OlderStage.h"
#include "minigames/older/frame/EndMission.h"
#include "playtest/OlderGamePlayer.h"

namespace {

using Level = GameFolder;

constexpr std::string_view kPatterns = "minigames/patterns/";

std::vector<Level> Levels() {
  return GamesFrom(std::string(kPatterns));
}

/// With TREKKO_SHOTS naming a folder, keeps a numbered picture of the screen there.
void Photograph(const Level& level, int number) {
  if (const char* folder = std::getenv("TREKKO_SHOTS")) {  // NOLINT(concurrency-mt-unsafe)
    TestApp::Screenshot(fmt::format("{}/{}-{}-{:02}.png", folder, level.world, level.name, number));
  }
}

/// Waits for the hand, and does what it shows: a tap where it presses twice, or a carry from where
/// it presses to where it lets go. False when no hand comes.
bool FollowTheHand(OlderStage& stage) {
  constexpr float kLongestPause = 8;
  constexpr int kCarryFrames = 24;
  constexpr float kHoldSeconds = 0.1F;
  const Ref<GameObject> hand = stage.Named("Hand");
  if (!stage.AdvanceUntil([&] { return hand->IsActive(); }, kLongestPause)) {
    return false;
  }
  const Vec2 from = hand->Position();
  Vec2 to = from;
  // The hand's place is read before each step, so `to` keeps the last place where it was still
  // visible. Reading after the step could pick up a place the hand takes once it is hidden.
  while (hand->IsActive()) {
    to = hand->Position();
    stage.Step();
  }
  const Camera& camera = *Camera::Main();
  // Less than a tenth of a world unit between start and end means that the hand stayed put, which
  // stands for a tap.
  if (glm::distance(from, to) < 0.1F) {
    stage.Tap(camera.WorldToScreen(from));
    return true;
  }
  stage.Press(camera.WorldToScreen(from));
  stage.Move(camera.WorldToScreen(to), 0, kCarryFrames);
  // Holding still for a moment gives the carried item some frames at its target before the finger
  // lifts.
  stage.Advance(kHoldSeconds);
  stage.Release();
  return true;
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

  // The player passes its waiting back to the stage through this callback, so that time moves in
  // one place.
  OlderGamePlayer player(stage, [&](float seconds) { stage.Advance(seconds); });
  player.Play([&] { Photograph(level, shots++); });

  // Up to 10 waits of 1.2 seconds allow the ending 12 seconds. The loop stops as soon as the run
  // has ended, and the pictures go on with the same numbering.
  for (int waits = 0; waits < 10 && stage.TimesEnded() == 0; ++waits) {
    stage.Advance(1.2F);
    Photograph(level, shots++);
  }
  EXPECT_TRUE(stage.IsRecorded());
  EXPECT_EQ(stage.TimesEnded(), 1);
  EXPECT_TRUE(stage.Named("Party")->IsActive());
}

TEST_P(OlderLevels, IsWonByDoingWhatTheHandShowsWheneverTheChildPauses) {
  // The limit ends the loop if following the hand never wins the game; the check of IsWon then
  // reports it.
  constexpr int kMostMoves = 40;
  OlderStage stage(GetParam().world, GetParam().Game());
  stage.Game().StartEndMission(0);
  for (int moves = 0; moves < kMostMoves && !stage.Game().IsWon(); ++moves) {
    ASSERT_TRUE(FollowTheHand(stage)) << "no hand at a score of " << stage.Game().Score;
  }
  EXPECT_TRUE(stage.Game().IsWon());
  // The hand must not lead the child into a mistake, so a whole game played by it stays free of
  // the wrong sound.
  EXPECT_EQ(Playback::TimesPlayed("sounds/minigames/wrong"), 0);
  EXPECT_FALSE(stage.AdvanceUntil([&] { return stage.Named("Hand")->IsActive(); }, 8))
      << "the hand has nothing left to show";
}

TEST_P(OlderLevels, CanStillBeWonAfterAWildScribble) {
  for (int seed = 1; seed <= 4; ++seed) {
    SCOPED_TRACE(seed);
    AppOptions options;
    // The same seed drives the app and the scribble, so a failing case can be repeated exactly.
    options.seed = seed;
    options.screen.size = {1680, 720};
    OlderStage stage(GetParam().world, GetParam().Game(), options);
    stage.Game().StartEndMission(0);
    Random random(seed);
    // On a screen 1680 wide this covers the middle 960 pixels, which with the height of 720 is an
    // area of 4:3.
    const auto anywhere = [&] { return Vec2(random.Range(360, 1320), random.Range(0, 720)); };
    // Strokes grow with the seed, from 40 to 160, each a drag of varying speed followed by a tap.
    for (int stroke = 0; stroke < 40 * seed; ++stroke) {
      stage.Drag(anywhere(), anywhere(), random.Range(1, 12));
      stage.Tap(anywhere());
    }

    OlderGamePlayer(stage, [&](float seconds) { stage.Advance(seconds); }).Play();

    stage.Advance(10);
    // Whatever the scribble has already scored or finished, the run must end exactly once.
    EXPECT_EQ(stage.TimesEnded(), 1);
  }
}

// GoogleTest needs a distinct name for each parameter, made of letters, digits and underscores, so
// TestNameOf has to give one for each level.
INSTANTIATE_TEST_SUITE_P(Content, OlderLevels, testing::ValuesIn(Levels()),
                         [](const auto& info) { return TestNameOf(info.param); });

TEST(OlderPatterns, EachIsUsedButNoneTwiceInAWorld) {
  const std::vector<Level> levels = Levels();
  const auto folder = std::filesystem::path(ContentFolders().front()) / kPatterns;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    // The extension is dropped so that the path has the same form as a level's `from`.
    const std::string pattern = std::string(kPatterns) + entry.path().stem().string();
    std::vector<std::string> worlds;
    for (const Level& level : levels) {
      if (level.from == pattern) {
        worlds.push_back(level.world);
      }
    }
    EXPECT_FALSE(worlds.empty()) << pattern;
    // adjacent_find compares neighbours only, so this relies on Levels listing the games of one
    // world next to each other.
    EXPECT_TRUE(std::ranges::adjacent_find(worlds) == worlds.end()) << pattern;
  }
}

}  // namespace
