#pragma once

#include <map>
#include <set>

#include "services/content/TrackData.h"

namespace Kelvora::Trekko::LevelGeneration {

/// Draws a world's landscapes, groups and chunks by weight, and avoids chunks that have just been
/// seen. What it returns lasts as long as it does.
class ChunkPicker {
 public:
  ChunkPicker(const BiomeConfig& biome, const ChunkGroupsConfig& groups,
              Ref<LandscapeWeightsConfig> landscapes);

  LandscapeType PickLandscapeAfter(LandscapeType last) const;
  LandscapeType PickLandscapeOf(LandscapeMask mask) const;
  const ChunkGroupData& PickGroup(LandscapeType landscape) const;
  const ChunkData& PickChunk(LandscapeType landscape, const ChunkGroupData& group);
  /// A `Road` chunk.
  const ChunkData& PickSimpleChunk(LandscapeType landscape);

 private:
  /// Indices into `_chunks`.
  using Pool = std::vector<int>;

  const LandscapeTypeSetting& SettingOf(LandscapeType landscape) const;
  const ChunkGroupData& GroupOf(ContentType content) const;
  bool CanEnter(LandscapeType landscape) const;
  Pool WithoutLabel(Pool pool, int label) const;
  Pool FilterByLabel(const Pool& pool, ContentType content);
  Pool FilterRepeats(const Pool& pool, ContentType content);

  std::vector<ChunkData> _chunks;
  Ref<LandscapeWeightsConfig> _landscapes;
  std::map<ContentType, ChunkGroupData> _groupDataCache;
  std::map<std::pair<LandscapeType, ContentType>, Pool> _chunksByGroupAndLandscape;
  std::map<LandscapeType, std::vector<ChunkGroupData>> _chunkGroupsByLandscape;
  std::map<ContentType, std::set<int>> _contentHistory;
  std::map<ContentType, int> _lastChunkByContent;
  int _lastUsedLabel = 0;
};

}  // namespace Kelvora::Trekko::LevelGeneration
