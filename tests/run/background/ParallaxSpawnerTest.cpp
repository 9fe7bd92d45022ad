/*
 * Drives a ParallaxSpawner built on the game's own config by moving a plain camera object and
 * stepping the app, then reads back where the tiles lie. Coverage is judged from the renderers'
 * bounds, and movement by comparing the near layer's positions between two readings. Those
 * readings share a stored baseline, so each one measures from the one before it.
 */
#include <gmock/gmock.h>

#include "engine/core/World.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Renderer.h"
#include "run/background/ParallaxSpawner.h"
#include "run/camera/CommonCamera.h"
#include "support/BootGame.h"

namespace {

/// Whether the tiles of that layer lie edge to edge across the view.
bool Spans(const std::string& layer, const Rect& view) {
  std::vector<Rect> tiles;
  for (const Ref<ParallaxItem>& tile : World::FindAll<ParallaxItem>()) {
    if (tile->Owner().Name().starts_with(layer)) {
      tiles.push_back(tile->Owner().Find<Renderer>()->Bounds());
    }
  }
  // Tiles come in whatever order the world lists them, so they are sorted by left edge before
  // neighbours are compared.
  std::ranges::sort(tiles, {}, [](const Rect& tile) { return tile.min.x; });
  const auto apart = [](Rect left, Rect right) {
    return std::abs(left.max.x - right.min.x) > 0.01F;
  };
  // A gap and an overlap both count as apart. With no tile of that name, at(0) throws instead of
  // letting an empty layer pass.
  return std::ranges::adjacent_find(tiles, apart) == tiles.end() &&
         tiles.at(0).min.x < view.min.x && tiles.back().max.x > view.max.x;
}

class ParallaxSpawnerTest : public testing::Test {
 protected:
  ParallaxSpawnerTest() {
    BootGame(app);
    CommonCamera::Car = app.Spawn("position: [-38, 2]");
    camera = app.Spawn("{position: [-30, 3], Camera: {size: 8}}");
    spawner = Make<ParallaxSpawner>(Assets::Load<GameplayConfig>("run/config"), camera,
                                    AllServices::Single<IContentProvider>());
    app.Await(spawner->InitializeAsync({}));
  }

  void MoveCameraTo(float x) {
    camera->SetPosition(Vec2(x, 4));
    app.Step();
  }

  /// How far each tile of the nearest layer moved in the last step.
  std::vector<float> NearMoves() {
    std::vector<float> places;
    for (const Ref<ParallaxItem>& tile : World::FindAll<ParallaxItem>()) {
      if (tile->Owner().Name().starts_with("Near")) {
        places.push_back(tile->Owner().Position().x);
      }
    }
    std::vector<float> moves;
    for (std::size_t tile = 0; tile < _lastPlaces.size(); ++tile) {
      moves.push_back(places.at(tile) - _lastPlaces.at(tile));
    }
    _lastPlaces = places;
    return moves;
  }

  TestApp app{{.screen = {.size = {2520, 1080}}}};
  Ref<GameObject> camera;
  Ref<ParallaxSpawner> spawner;

 private:
  std::vector<float> _lastPlaces;
};

TEST_F(ParallaxSpawnerTest, EveryLayerScrollsAtItsOwnPaceAndNeverRunsOutOnAWideScreen) {
  const Ref<GameObject> near = World::FindObject("Near");
  const Vec2 before = near->Position();
  MoveCameraTo(-28);
  // The camera goes from (-30, 3) to (-28, 4): 2 * 0.55 = 1.1 across and 1 * 0.62 up.
  EXPECT_NEAR(near->Position().x - before.x, 1.1F, 0.001F);
  EXPECT_NEAR(near->Position().y - before.y, 0.62F, 0.001F);

  for (int x = -28; x < 1000; ++x) {
    MoveCameraTo(static_cast<float>(x));
    for (const std::string layer : {"Sky", "Clouds", "Far", "Middle", "Near"}) {
      ASSERT_TRUE(Spans(layer, Camera::Main()->View())) << layer << " at " << x;
    }
  }
}

TEST_F(ParallaxSpawnerTest, ATileLeftBehindGoesToTheFrontOnePerFrame) {
  constexpr float kNearShare = 0.55F;
  NearMoves();
  MoveCameraTo(-130);
  // From -30 to -130 every near tile shifts by -55 alike, so none is moved round when the view
  // goes backwards.
  EXPECT_THAT(NearMoves(), testing::Each(testing::FloatNear(-100 * kNearShare, 0.01F)));

  // A leap is a tile that moves farther than the rest of its layer.
  MoveCameraTo(400);
  int leaps = 0;
  for (int frame = 0; frame < 100; ++frame) {
    const std::vector<float> moves = NearMoves();
    // A leaping tile goes forward past the others, so the smallest move is the plain scroll, which
    // is zero once the camera rests.
    const float scroll = std::ranges::min(moves);
    const auto leaping =
        std::ranges::count_if(moves, [scroll](float move) { return move > scroll + 1; });
    ASSERT_LE(leaping, 1) << frame;
    leaps += static_cast<int>(leaping);
    app.Step();
  }
  EXPECT_GT(leaps, 2);
  EXPECT_TRUE(Spans("Near", Camera::Main()->View()));

  spawner->Dispose();
  // Takes a fresh baseline after the disposal, so that the next reading covers only the camera's
  // last 10 units.
  NearMoves();
  MoveCameraTo(410);
  EXPECT_THAT(NearMoves(), testing::Each(0.0F));
}

}  // namespace
