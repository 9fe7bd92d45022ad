/*
 * Builds an endless scrolling background from a loaded template. Each layer becomes a row of tiles
 * laid side by side, and a loop that runs until Dispose shifts every row by the camera's movement
 * and sends a tile left behind to the far end. CommonCamera::Car must be set before
 * InitializeAsync, because the rows are placed around it.
 */
#include "run/background/ParallaxSpawner.h"

#include "engine/content/Template.h"
#include "run/camera/CommonCamera.h"

namespace {

constexpr std::size_t kTilesPerLayer = 3;

/// Where the tile after this one belongs.
float NextX(const ParallaxItem& tile) {
  return tile.Owner().Position().x + tile.Size();
}

void MoveToX(const ParallaxItem& tile, float x) {
  tile.Owner().SetPosition(Vec2(x, tile.Owner().Position().y));
}

std::vector<Ref<ParallaxItem>> LayTiles(const Ref<ParallaxItem>& first,
                                        const Ref<GameObject>& background) {
  // The first tile starts one width behind the car, so with the car at 10 and a width of 20 the
  // tiles lie at -10, 10 and 30.
  MoveToX(*first, CommonCamera::Car->Position().x - first->Size());
  std::vector tiles{first};
  while (tiles.size() < kTilesPerLayer) {
    const auto copy = Instantiate(first->Owner(), {.parent = background})->Find<ParallaxItem>();
    MoveToX(*copy, NextX(*tiles.back()));
    tiles.push_back(copy);
  }
  return tiles;
}

}  // namespace

ParallaxSpawner::ParallaxSpawner(Ref<GameplayConfig> config, Ref<GameObject> camera,
                                 Ref<IContentProvider> contentProvider)
    : _config(std::move(config)),
      _cameraTransform(std::move(camera)),
      _contentProvider(std::move(contentProvider)) {}

Task<> ParallaxSpawner::InitializeAsync(CancellationToken token) {
  _lastCameraPosition = _cameraTransform->Position();
  const Ref<Template> original = co_await _contentProvider->LoadAssetAsync(
      _contentProvider->GetWorldConfig()->Parallax, ContentScope::World, token);
  const Ref<GameObject> background = Instantiate(*original);
  for (const Ref<ParallaxItem>& tile : background->Find<ParallaxContainer>()->Items) {
    _pools.push_back(LayTiles(tile, background));
  }
  // Not awaited, so initialization ends while the loop goes on.
  UpdateAsync(_cts.Token());
}

Task<> ParallaxSpawner::UpdateAsync(CancellationToken token) {
  while (true) {
    const Vec2 position = _cameraTransform->Position();
    // The exchange stores the new position before Scroll runs, and Scroll compares its tiles with
    // that stored value.
    const Vec2 movement = position - std::exchange(_lastCameraPosition, position);
    for (Layer& layer : _pools) {
      Scroll(layer, movement);
    }
    co_await Yield(Phase::BeforeLate, token);
  }
}

void ParallaxSpawner::Scroll(Layer& layer, Vec2 cameraMovement) const {
  for (const Ref<ParallaxItem>& tile : layer) {
    tile->UpdatePosition(cameraMovement);
  }
  // With a tile at -10, a width of 20 and an AwayPositionX of 5, the tile moves once the camera is
  // past 15.
  if (_lastCameraPosition.x > NextX(*layer.front()) + _config->AwayPositionX) {
    MoveToX(*layer.front(), NextX(*layer.back()));
    // Keeps the row ordered from left to right, which the uses of front and back rely on.
    std::ranges::rotate(layer, layer.begin() + 1);
  }
}
