#pragma once

#include "run/background/IParallaxSpawner.h"
#include "run/background/ParallaxContainer.h"
#include "run/planning/GameplayConfig.h"
#include "services/content/IContentProvider.h"

/// Makes the world's background endless: of each layer's three tiles, the one that has been left
/// behind goes to the front.
class ParallaxSpawner : public Object, public IParallaxSpawner {
 public:
  ParallaxSpawner(Ref<GameplayConfig> config, Ref<GameObject> camera,
                  Ref<IContentProvider> contentProvider);

  Task<> InitializeAsync(CancellationToken token) override;
  void Dispose() override { _cts.Cancel(); }

 private:
  /// From left to right.
  using Layer = std::vector<Ref<ParallaxItem>>;

  Task<> UpdateAsync(CancellationToken token);
  void Scroll(Layer& layer, Vec2 cameraMovement) const;

  Ref<GameplayConfig> _config;
  Ref<GameObject> _cameraTransform;
  Ref<IContentProvider> _contentProvider;
  CancellationSource _cts;
  std::vector<Layer> _pools;
  Vec2 _lastCameraPosition;
};
