#pragma once

#include <string>
#include <vector>

#include "engine/Scripting.h"
#include "services/content/TrackData.h"
#include "services/progress/PackType.h"

namespace engine {
class Sprite;
}

namespace Structure::Services::ContentManagement {

/// One level of a world. Its id is its place in the world's list.
struct LevelData {
  static void Describe(Schema<LevelData>& schema);

  int Id = 0;

  /// The mini-game.
  AssetReference<Template> Mission;

  /// The HUD's slots, and the pictures in them.
  AssetReference<Template> SlotItems;
  std::vector<AssetReference<Sprite>> Items;

  /// The pictures of the pickups on the road.
  std::vector<AssetReference<Sprite>> ItemsForSlot;
};

/// All that differs from one world to the next.
struct WorldConfig : DataAsset {
  static void Describe(Schema<WorldConfig>& schema);

  ::PackType PackType = ::PackType::Forest;

  /// The driver, with its skin and its place on the seat.
  AssetReference<Template> CharacterInCar;
  std::string SkinName;
  Vec3 CharacterPositionOffset{0, 0, 0};
  Vec3 CharacterScale{1, 1, 1};

  Vec3 CarScale{1, 1, 1};
  AssetReference<Template> Parallax;
  AssetReference<Sprite> ItemsPanel;
  std::vector<LevelData> Levels;
  Ref<BiomeConfig> Biome;
  Ref<LandscapeWeightsConfig> LandscapeWeights;
  Ref<ChunkGroupsConfig> ChunkGroups;
};

/// A world's obstacles, as a list of their own.
struct ObstaclesForWorld : DataAsset {
  static void Describe(Schema<ObstaclesForWorld>& schema);

  std::vector<Ref<Template>> ForCar;
};

}  // namespace Structure::Services::ContentManagement

using Structure::Services::ContentManagement::LevelData;
using Structure::Services::ContentManagement::WorldConfig;
