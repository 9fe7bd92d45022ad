/*
 * Keeps the scene's context and the content provider, and passes each service the parts it needs.
 * The services come back as interfaces, so callers do not depend on the concrete classes.
 */
#pragma once

#include "engine/Scripting.h"
#include "run/background/IParallaxSpawner.h"
#include "run/camera/IFollowingCamera.h"
#include "run/track/ITrackBuilder.h"
#include "services/content/IContentProvider.h"

namespace Kelvora::Trekko::GameplayScene {
// Only a `Ref` to the context is held here; its fields are read in the source file.
class GameplayContext;
}

namespace Kelvora::Trekko::LevelGeneration {

/// Makes the services of one run from what its scene holds.
class GameplayServicesFactory {
 public:
  GameplayServicesFactory(Ref<GameplayScene::GameplayContext> context,
                          Ref<IContentProvider> contentProvider)
      : _context(std::move(context)), _contentProvider(std::move(contentProvider)) {}

  Ref<ITrackBuilder> CreateTrackBuilder() const;
  Ref<IParallaxSpawner> CreateParallaxSpawner() const;
  Ref<IFollowingCamera> CreateFollowingCamera() const;

 private:
  Ref<GameplayScene::GameplayContext> _context;
  Ref<IContentProvider> _contentProvider;
};

}  // namespace Kelvora::Trekko::LevelGeneration

using Kelvora::Trekko::LevelGeneration::GameplayServicesFactory;
