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
  std::ranges::sort(tiles, {}, [](const Rect& tile) { return tile.min.x; });
  const auto apart = [](Rect left, Rect right) {
    return std::abs(left.max.x - right.min.x) > 0.01F;
  };
  return std::ranges::adjacent_find(tiles, apart) == tiles.end() &&
         tiles.at(0).min.x < view.min.x && tiles.back().max.x > view.max.x;
}

TEST(ParallaxSpawnerTest, EveryLayerScrollsAtItsOwnPaceAndNeverRunsOutOnAWideScreen) {
  TestApp app({.screen = {.size = {2520, 1080}}});
  BootGame(app);
  CommonCamera::Car = app.Spawn("position: [-38, 2]");
  const Ref<GameObject> camera = app.Spawn("{position: [-30, 3], Camera: {size: 8}}");
  const auto spawner = Make<ParallaxSpawner>(Assets::Load<GameplayConfig>("run/config"), camera,
                                             AllServices::Single<IContentProvider>());
  app.Await(spawner->InitializeAsync({}));

  const Ref<GameObject> near = World::FindObject("Near");
  const Vec2 before = near->Position();
  camera->SetPosition(Vec2(-28, 4));
  app.Step();
  EXPECT_NEAR(near->Position().x - before.x, 1.1F, 0.001F);
  EXPECT_NEAR(near->Position().y - before.y, 0.62F, 0.001F);

  for (int x = -28; x < 1000; ++x) {
    camera->SetPosition(Vec2(x, 4));
    app.Step();
    for (const std::string layer : {"Sky", "Clouds", "Far", "Middle", "Near"}) {
      ASSERT_TRUE(Spans(layer, Camera::Main()->View())) << layer << " at " << x;
    }
  }
}

}  // namespace
