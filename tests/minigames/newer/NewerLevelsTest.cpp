/*
 * Plays the games made from the frame template with simulated touches, once with mistakes on a
 * narrow screen and once after random strokes, and checks that each can be won and ends once.
 * NewerGamePlayer makes the moves, and the stage supplies the clock and counts the endings. A last
 * test goes through the content itself and compares the gestures its worlds offer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string>

#include "engine/core/Random.h"
#include "engine/graphics/Camera.h"
#include "minigames/Games.h"
#include "minigames/newer/NewerStage.h"
#include "minigames/newer/frame/Anim.h"
#include "minigames/newer/frame/Target.h"
#include "playtest/NewerGamePlayer.h"

namespace {

using Level = GameFolder;

/// Every game of three picks: those that are made from the frame, not from a pattern.
std::vector<Level> Levels() {
  return GamesFrom("minigames/picks/frame");
}

class NewerLevels : public testing::TestWithParam<Level> {
 protected:
  /// With TREKKO_SHOTS naming a folder, keeps a numbered picture of the screen there.
  void Photograph() {
    if (const char* folder = std::getenv("TREKKO_SHOTS")) {  // NOLINT(concurrency-mt-unsafe)
      TestApp::Screenshot(
          fmt::format("{}/{}-{}-{:02}.png", folder, GetParam().world, GetParam().name, _shots++));
    }
  }

  // Pictures are taken after each pause, so the pauses choose the moments that are kept.
  void Watch(NewerStage& stage, std::initializer_list<float> pauses) {
    for (const float seconds : pauses) {
      stage.Advance(seconds);
      Photograph();
    }
  }

 private:
  int _shots = 0;
};

TEST_P(NewerLevels, IsWonByTouchesOnTheNarrowestScreenDespiteMistakes) {
  AppOptions options;
  options.screen.size = {1024, 768};
  NewerStage stage(GetParam().world, GetParam().name, options);
  Photograph();
  // A target outside the view could not be touched, so this is checked before play begins.
  for (const auto& target : stage.Root().FindAllInChildren<Gameplay::Mission::Target>()) {
    EXPECT_TRUE(Camera::Main()->View().Contains(target->Owner().Position()));
  }

  NewerGamePlayer player(stage, [&](float seconds) { stage.Advance(seconds); });
  player.Play([&] { Watch(stage, {0.9F, 0.7F}); });

  EXPECT_TRUE(stage.IsRecorded());
  EXPECT_TRUE(stage.Named("Party")->IsActive());
  // Winning is recorded at once, but the mission ends later. The count is 0 here and must be 1
  // once the finale has had time to run.
  EXPECT_EQ(stage.TimesEnded(), 0) << "the finale is still to be seen";
  Watch(stage, {0.6F, 1.2F});
  stage.Advance(10);
  EXPECT_EQ(stage.TimesEnded(), 1);
}

TEST_P(NewerLevels, CanStillBeWonAfterAWildScribble) {
  for (int seed = 1; seed <= 4; ++seed) {
    SCOPED_TRACE(seed);
    AppOptions options;
    // The stage and the strokes share the seed, so a failure can be repeated from the number in
    // the trace.
    options.seed = seed;
    options.screen.size = {1680, 720};
    NewerStage stage(GetParam().world, GetParam().name, options);
    Random random(seed);
    // Strokes keep to the middle 800 of the 1680 pixels in width and use the full height.
    const auto anywhere = [&] { return Vec2(random.Range(440, 1240), random.Range(0, 720)); };
    // Later seeds scribble longer: 40, 80, 120 and then 160 rounds of a drag and a tap.
    for (int stroke = 0; stroke < 40 * seed; ++stroke) {
      stage.Drag(anywhere(), anywhere(), random.Range(1, 12));
      stage.Tap(anywhere());
    }
    // Gives whatever the scribbling set off time to settle before the player begins.
    stage.Advance(10);

    NewerGamePlayer(stage, [&](float seconds) { stage.Advance(seconds); }).Play();

    stage.Advance(10);
    EXPECT_EQ(stage.TimesEnded(), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Content, NewerLevels, testing::ValuesIn(Levels()),
                         [](const auto& info) { return TestNameOf(info.param); });

TEST(NewerGames, AreFoundInTheContentAndAWorldPlaysThemBothWaysWhereItCan) {
  using Gameplay::Mission::TypeMechanics;
  const std::vector<Level> levels = Levels();
  EXPECT_EQ(levels.size(), 12);
  TestApp app;
  std::map<std::string, std::set<TypeMechanics>> gestures;
  std::set<std::string> free;  // worlds with a game that could be played either way
  for (const Level& level : levels) {
    const Ref<GameObject> game = app.Spawn(fmt::format("{{from: {}}}", level.Game()));
    // A set keeps each gesture once, so its size is the number of different gestures in that
    // world.
    gestures[level.world].insert(game->Find<Gameplay::Mission::Mission>()->TMechanics());
    if (!game->Find<Gameplay::Mission::Anim>()->TakesItemsInOrder()) {
      free.insert(level.world);
    }
    // The game is removed before the next one is spawned, so that they do not share a scene.
    game->Destroy();
    app.Step();
  }
  // A world whose games all take their items in order is not held to this. One free game is enough
  // to require two gestures, counted over all of that world's games.
  for (const std::string& world : free) {
    EXPECT_EQ(gestures[world].size(), 2) << world;
  }
}

}  // namespace
