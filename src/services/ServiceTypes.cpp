/*
 * Adds the services' components and data assets to the engine's type registry, grouped into
 * content, sounds and the vehicle skin. AddServiceTypes is the one way in from outside, so a type
 * added to either helper is registered with the rest.
 */
#include "services/ServiceTypes.h"

#include "engine/content/Types.h"
#include "services/content/ContentProvider.h"
#include "services/sounds/MissionSounds.h"
#include "services/sounds/MusicTrackService.h"
#include "services/sounds/OnClickButtonSoundPlayer.h"
#include "services/sounds/WorldSounds.h"
#include "services/vehicles/TransportSkin.h"

namespace {

void AddContentTypes() {
  Types::Add<BiomeConfig>();
  Types::Add<CarConfig>();
  Types::Add<ChunkGroupsConfig>();
  Types::Add<ContentProvider>();
  Types::Add<LandscapeWeightsConfig>();
  Types::Add<Structure::Services::ContentManagement::ObstaclesForWorld>();
  Types::Add<WorldConfig>();
}

// The using directive stays inside this function, so the sound names do not spread to the rest.
void AddSoundTypes() {
  using namespace Kelvora::Trekko::Sounds;
  Types::Add<MissionSoundsConfig>();
  Types::Add<MusicTracksMap>();
  Types::Add<MusicTrackService>();
  Types::Add<OnClickButtonSoundPlayer>();
  Types::Add<WorldSounds>();
}

}  // namespace

void AddServiceTypes() {
  AddContentTypes();
  AddSoundTypes();
  Types::Add<TransportSkin>();
}
