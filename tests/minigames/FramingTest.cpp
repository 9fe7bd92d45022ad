#include <gtest/gtest.h>

#include <memory>

#include "engine/graphics/Camera.h"
#include "engine/graphics/Renderer.h"
#include "minigames/Games.h"
#include "minigames/newer/NewerStage.h"
#include "minigames/older/OlderStage.h"

namespace {

/// How far a picture may reach past an edge without looking cut.
constexpr float kTolerance = 0.02F;
/// Half the width of the widest screen's view: what is wider runs across every screen, as a garland
/// or a rail does.
constexpr float kWidestHalfWidth = 12.6F;
/// Where the road is below a game's origin, and how high above it a thing may reach that runs off
/// the screen along it.
constexpr float kRoad = -4;
constexpr float kOnTheRoad = 0.6F;

/// A game that has started and whose first items have landed.
std::unique_ptr<Rehearsal> Started(const GameFolder& game, Vec2 screen) {
  AppOptions options;
  options.screen.size = screen;
  if (game.from.starts_with("minigames/picks/")) {
    return std::make_unique<NewerStage>(game.world, game.name, options);
  }
  auto stage = std::make_unique<OlderStage>(game.world, game.Game(), options);
  stage->Game().StartEndMission(0);
  stage->Advance(4);
  return stage;
}

/// The object's path below the game, for the message.
std::string PathOf(const GameObject& object, const GameObject& game) {
  std::string path = object.Name();
  for (Ref<GameObject> parent = object.Parent(); parent && &*parent != &game;
       parent = parent->Parent()) {
    path = parent->Name() + "/" + path;
  }
  return path;
}

class Framing : public testing::TestWithParam<GameFolder> {};

TEST_P(Framing, NoPictureOfTheGameIsCutByTheSidesOrTheTopOfAnyScreen) {
  for (const Vec2& screen : {Vec2(1280, 1024), Vec2(1024, 768), Vec2(1280, 720), Vec2(1440, 720),
                             Vec2(2340, 1080), Vec2(1680, 720)}) {
    const std::unique_ptr<Rehearsal> stage = Started(GetParam(), screen);
    const Rect view = Camera::Main()->View();
    const GameObject& game = *stage->Root().FindChild("Game");
    for (const Ref<Renderer>& picture : game.FindAllInChildren<Renderer>()) {
      const Rect bounds = picture->Bounds();
      if (!picture->IsEnabled() || bounds.IsEmpty() || !bounds.Overlaps(view) ||
          bounds.Width() > 2 * kWidestHalfWidth) {
        continue;
      }
      const bool isWhole = bounds.min.x >= view.min.x - kTolerance &&
                           bounds.max.x <= view.max.x + kTolerance &&
                           bounds.max.y <= view.max.y + kTolerance;
      const bool liesOnTheRoad = bounds.max.y < game.Position().y + kRoad + kOnTheRoad;
      EXPECT_TRUE(isWhole || liesOnTheRoad)
          << PathOf(picture->Owner(), game) << " at " << screen.x << "x" << screen.y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Content, Framing, testing::ValuesIn(GamesFrom("minigames/")),
                         [](const auto& info) { return TestNameOf(info.param); });

}  // namespace
