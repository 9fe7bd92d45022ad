/*
 * Builds the track builder, the parallax spawner and the following camera from the scene's
 * context. Each call makes a new object and the factory keeps none of them, so a caller that needs
 * the same one again must hold on to it.
 */
#include "run/track/GameplayServicesFactory.h"

#include "run/background/ParallaxSpawner.h"
#include "run/camera/FollowingCamera.h"
#include "run/track/LevelGenerator.h"

namespace Kelvora::Trekko::LevelGeneration {

Ref<ITrackBuilder> GameplayServicesFactory::CreateTrackBuilder() const {
  return Make<LevelGenerator>(_context, _contentProvider);
}

Ref<IParallaxSpawner> GameplayServicesFactory::CreateParallaxSpawner() const {
  return Make<ParallaxSpawner>(_context->GameplayConfig, _context->Camera->Owner(),
                               _contentProvider);
}

Ref<IFollowingCamera> GameplayServicesFactory::CreateFollowingCamera() const {
  return Make<FollowingCamera>(_context->Camera, _context->CameraSettings);
}

}  // namespace Kelvora::Trekko::LevelGeneration
