#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Scripting.h"
#include "engine/audio/SoundEvent.h"

namespace Kelvora::Trekko::EnumTypes {

/// The scenes, by their names.
enum class State { IntroScene, MainMenu, Galary, Garage, Gameplay, Atlas, ForParents, ShelfScene };

/// The worlds, by the names that they have in `PackType`.
enum class WorldType { None, Any, Candy, Christmas, Forest, Halloween, Ocean, Space };

}  // namespace Kelvora::Trekko::EnumTypes

namespace Kelvora::Trekko::Sounds {

/// One tune, and where it plays.
struct SceneMusicTrack {
  static void Describe(Schema<SceneMusicTrack>& schema);

  std::string Name;  ///< Only a label.
  std::vector<EnumTypes::State> States;
  std::vector<EnumTypes::WorldType> Worlds;
  AssetReference<SoundEvent> SoundReference;
};

/// The music of every scene in every world.
class MusicTracksMap : public DataAsset {
 public:
  static void Describe(Schema<MusicTracksMap>& schema);

  /// The scene's first track for that world, or else its first for any world.
  std::optional<SceneMusicTrack> GetTrack(EnumTypes::State state, EnumTypes::WorldType world) const;

 private:
  std::vector<SceneMusicTrack> _trackReferences;
};

}  // namespace Kelvora::Trekko::Sounds
