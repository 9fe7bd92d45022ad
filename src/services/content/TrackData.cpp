/*
 * Binds the track planner's settings to the keys that the content uses for them, with one Describe
 * for each type. A biome holds chunks, a groups config holds group records, and a weights config
 * holds landscape settings, which in turn hold their transitions. Landscape masks need more than a
 * binding, since the content writes them as lists and a codec here packs each list into bits.
 */
#include "services/content/TrackData.h"

#include "engine/content/Schema.h"
#include "engine/content/Template.h"

// A template specialisation has to be declared before the first use that would instantiate it, so
// this stands ahead of the Describe methods that bind masks. `[Flat, Upper]` gives 1 << 0 | 1 <<
// 3, which is 9.
template <>
struct engine::Codec<LandscapeMask> {
  static void Read(const Node& node, LandscapeMask& mask, ReadOrigin /*origin*/) {
    // Starting from no bits makes the list replace whatever the mask held, so an empty list gives
    // a mask without landscapes. A landscape listed twice sets the same bit again and changes
    // nothing.
    mask = {};
    for (const LandscapeType landscape : ReadValue<std::vector<LandscapeType>>(node)) {
      mask.Add(landscape);
    }
  }
};

namespace Kelvora::Trekko::Gameplay {

void ChunkData::Describe(Schema<ChunkData>& schema) {
  schema.Field("_landscapeType", &ChunkData::LandscapeType);
  schema.Field("_contentType", &ChunkData::ContentType);
  schema.Field("_canSpawnItems", &ChunkData::CanSpawnItems);
  schema.Field("_overrideSettings", &ChunkData::OverrideSettings);
  schema.Field("_weight", &ChunkData::Weight);
  schema.Field("_forceBeforeMask", &ChunkData::ForceBeforeMask);
  schema.Field("_forceAfterMask", &ChunkData::ForceAfterMask);
  schema.Field("_label", &ChunkData::Label);
  schema.Field("_asset", &ChunkData::Asset);
}

void ChunkGroupData::Describe(Schema<ChunkGroupData>& schema) {
  schema.Field("_contentType", &ChunkGroupData::ContentType);
  schema.Field("_weight", &ChunkGroupData::Weight);
  schema.Field("_repeat", &ChunkGroupData::Repeat);
  schema.Field("_forceBeforeMask", &ChunkGroupData::ForceBeforeMask);
  schema.Field("_forceAfterMask", &ChunkGroupData::ForceAfterMask);
}

void LandscapeTransition::Describe(Schema<LandscapeTransition>& schema) {
  schema.Field("_nextType", &LandscapeTransition::NextType);
  schema.Field("_weight", &LandscapeTransition::Weight);
}

void LandscapeTypeSetting::Describe(Schema<LandscapeTypeSetting>& schema) {
  schema.Field("_type", &LandscapeTypeSetting::Type);
  schema.Field("_baseWeight", &LandscapeTypeSetting::BaseWeight);
  schema.Field("_nextLandscapes", &LandscapeTypeSetting::NextLandscapes);
}

void BiomeConfig::Describe(Schema<BiomeConfig>& schema) {
  schema.Field("_startChunk", &BiomeConfig::StartChunk);
  schema.Field("_endChunk", &BiomeConfig::EndChunk);
  schema.Field("_miniGamesChunk", &BiomeConfig::MiniGamesChunk);
  schema.Field("_chunks", &BiomeConfig::Chunks);
}

void ChunkGroupsConfig::Describe(Schema<ChunkGroupsConfig>& schema) {
  schema.Field("_groups", &ChunkGroupsConfig::Groups);
}

void LandscapeWeightsConfig::Describe(Schema<LandscapeWeightsConfig>& schema) {
  schema.Field("_settings", &LandscapeWeightsConfig::Settings);
}

}  // namespace Kelvora::Trekko::Gameplay
