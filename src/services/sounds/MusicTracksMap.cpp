/*
 * Picks the music for a scene and world out of a list that content fills through the schema.
 * GetTrack hands back a copy of the entry, or nullopt when none fits.
 */
#include "services/sounds/MusicTracksMap.h"

#include "engine/content/Schema.h"

namespace Kelvora::Trekko::Sounds {

using EnumTypes::State;
using EnumTypes::WorldType;

void SceneMusicTrack::Describe(Schema<SceneMusicTrack>& schema) {
  schema.Field("_name", &SceneMusicTrack::Name);
  schema.Field("States", &SceneMusicTrack::States);
  schema.Field("Worlds", &SceneMusicTrack::Worlds);
  schema.Field("SoundReference", &SceneMusicTrack::SoundReference);
}

void MusicTracksMap::Describe(Schema<MusicTracksMap>& schema) {
  schema.Field("_trackReferences", &MusicTracksMap::_trackReferences);
}

// An exact world beats Any wherever the two stand in the list: for Gameplay in Ocean, an Any track
// at the top still loses to an Ocean track at the bottom. Among equals, the earlier entry wins.
std::optional<SceneMusicTrack> MusicTracksMap::GetTrack(State state, WorldType world) const {
  for (const WorldType wanted : {world, WorldType::Any}) {
    for (const SceneMusicTrack& track : _trackReferences) {
      if (std::ranges::count(track.States, state) > 0 &&
          std::ranges::count(track.Worlds, wanted) > 0) {
        return track;
      }
    }
  }
  return std::nullopt;
}

}  // namespace Kelvora::Trekko::Sounds
