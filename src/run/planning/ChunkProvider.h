#pragma once

#include <queue>

#include "run/planning/ChunkPicker.h"
#include "run/planning/GameplayConfig.h"
#include "services/content/IContentProvider.h"

namespace Kelvora::Trekko::LevelGeneration {

/// One planned chunk.
struct SpawnSettings {
  ChunkData Chunk;
  LandscapeType Landscape = LandscapeType::Flat;
  bool SpawnItems = false;
  bool SpawnMissionItem = false;
};

/// Plans the order of a run's chunks and which of them carry pickups, as far as the next mission
/// item. Content that does not fit together makes it throw.
class ChunkProvider {
 public:
  ChunkProvider(Ref<GameplayConfig> gameplayConfig, Ref<BiomeConfig> biomeConfig,
                Ref<IContentProvider> contentProvider);

  /// Queues the start chunks.
  void Initialize();
  void PlanUntilMissionItem();
  /// For when the chunk with the mission item has been placed.
  void ResetAndPlanNextMissionItem();
  /// No more mission items are planned ahead.
  void StopBatching();

  SpawnSettings GetNextSettings();
  /// As the queue stood when the item was planned.
  int GetQueuedChunksUntilNextMissionItem() const;
  const ChunkData& PickSimpleChunk(LandscapeType landscape);

 private:
  void PlanNextBatch();
  void ForceChunk(LandscapeMask mask);
  void Enqueue(const ChunkData& chunk);
  void PlanItems(SpawnSettings& settings);

  Ref<GameplayConfig> _gameplayConfig;
  Ref<BiomeConfig> _biomeConfig;
  Ref<IContentProvider> _contentProvider;
  std::unique_ptr<ChunkPicker> _picker;
  std::queue<SpawnSettings> _chunksQueue;
  LandscapeType _lastLandscapeType = LandscapeType::Flat;
  int _itemsSpawnInterval = 0;  ///< 0 until the next one is drawn.
  int _chunksSinceLastItemSpawn = 0;
  int _plannedChunksCount = 0;
  int _missionEligibleChunksSinceLastMissionItem = 0;
  std::optional<int> _queuedChunksUntilMissionItem;  ///< Set while one is planned.
  bool _allItemsCollected = false;
};

}  // namespace Kelvora::Trekko::LevelGeneration
