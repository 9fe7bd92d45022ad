/*
 * Ties the members of a level, a world and an obstacle list to their keys in the content. A world
 * holds its levels in place, so LevelData's own schema describes the entries of `Levels`, while
 * the biome, landscape weights and chunk groups are references to assets of their own.
 */
#include "services/content/WorldConfig.h"

#include "engine/content/Schema.h"
#include "engine/content/Template.h"
#include "engine/graphics/Sprite.h"

namespace Structure::Services::ContentManagement {

void LevelData::Describe(Schema<LevelData>& schema) {
  schema.Field("Id", &LevelData::Id);
  schema.Field("Mission", &LevelData::Mission);
  schema.Field("SlotItems", &LevelData::SlotItems);
  schema.Field("Items", &LevelData::Items);
  schema.Field("ItemsForSlot", &LevelData::ItemsForSlot);
}

void WorldConfig::Describe(Schema<WorldConfig>& schema) {
  schema.Field("PackType", &WorldConfig::PackType);
  schema.Field("CharacterInCar", &WorldConfig::CharacterInCar);
  schema.Field("SkinName", &WorldConfig::SkinName);
  schema.Field("CharacterPositionOffset", &WorldConfig::CharacterPositionOffset);
  schema.Field("CharacterScale", &WorldConfig::CharacterScale);
  schema.Field("CarScale", &WorldConfig::CarScale);
  schema.Field("Parallax", &WorldConfig::Parallax);
  schema.Field("ItemsPanel", &WorldConfig::ItemsPanel);
  schema.Field("Levels", &WorldConfig::Levels);
  schema.Field("Biome", &WorldConfig::Biome);
  schema.Field("LandscapeWeights", &WorldConfig::LandscapeWeights);
  schema.Field("ChunkGroups", &WorldConfig::ChunkGroups);
}

// This key differs from its member's name, unlike those of the two types above, so the string must
// stay as the content spells it even if the member is renamed.
void ObstaclesForWorld::Describe(Schema<ObstaclesForWorld>& schema) {
  schema.Field("_forCar", &ObstaclesForWorld::ForCar);
}

}  // namespace Structure::Services::ContentManagement
