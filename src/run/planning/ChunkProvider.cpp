/*
 * Keeps a queue of chunks to place, and decides about pickups as each planned chunk joins it.
 * Chunks are taken from the front; batches are added at the back until a mission item is planned,
 * or singly when the queue has run dry. `Initialize` must come first, as it makes the picker that
 * all planning uses.
 */
#include "run/planning/ChunkProvider.h"

#include "engine/core/Random.h"

namespace Kelvora::Trekko::LevelGeneration {
namespace {

constexpr int kMostBatches = 1000;

}  // namespace

ChunkProvider::ChunkProvider(Ref<GameplayConfig> gameplayConfig, Ref<BiomeConfig> biomeConfig,
                             Ref<IContentProvider> contentProvider)
    : _gameplayConfig(std::move(gameplayConfig)),
      _biomeConfig(std::move(biomeConfig)),
      _contentProvider(std::move(contentProvider)) {}

void ChunkProvider::Initialize() {
  const Ref<WorldConfig> world = _contentProvider->GetWorldConfig();
  if (!world->LandscapeWeights) {
    throw std::runtime_error("LandscapeWeightsConfig is not assigned in LevelGenerationConfig");
  }
  _picker =
      std::make_unique<ChunkPicker>(*_biomeConfig, *world->ChunkGroups, world->LandscapeWeights);
  for (int count = 0; count < _gameplayConfig->ChunksAhead; ++count) {
    // Start chunks bypass `Enqueue`, so none of the item counters includes them.
    _chunksQueue.push({.Chunk = _biomeConfig->StartChunk});
  }
}

void ChunkProvider::PlanUntilMissionItem() {
  if (_allItemsCollected) {
    Log::Info("ChunkProvider: All items collected, skipping planning");
    return;
  }
  int batches = 0;
  // The limit ends the search when no chunk can carry the item. Batches are queued whole, so a
  // forced chunk may lie behind the one with the item.
  for (; !_queuedChunksUntilMissionItem && batches < kMostBatches; ++batches) {
    PlanNextBatch();
  }
  if (!_queuedChunksUntilMissionItem) {
    Log::Warning(
        "ChunkProvider: Mission item not planned after {0} iterations. Check if chunks have "
        "CanSpawnItems = true",
        kMostBatches);
    return;
  }
  Log::Info("ChunkProvider: Mission item planned at chunk {0} after {1} planning iterations",
            _plannedChunksCount, batches);
}

void ChunkProvider::ResetAndPlanNextMissionItem() {
  _queuedChunksUntilMissionItem.reset();
  PlanUntilMissionItem();
}

// Only `PlanUntilMissionItem` heeds the flag. `GetNextSettings` still plans a batch when the queue
// is empty, so the track goes on.
void ChunkProvider::StopBatching() {
  _allItemsCollected = true;
  Log::Info("ChunkProvider: Batching stopped - all items collected");
}

SpawnSettings ChunkProvider::GetNextSettings() {
  if (_chunksQueue.empty()) {
    PlanNextBatch();
  }
  SpawnSettings next = std::move(_chunksQueue.front());
  _chunksQueue.pop();
  _lastLandscapeType = next.Landscape;
  return next;
}

int ChunkProvider::GetQueuedChunksUntilNextMissionItem() const {
  if (!_queuedChunksUntilMissionItem) {
    throw std::logic_error("Mission item is not planned yet.");
  }
  // The value dates from the planning, and is not counted down as chunks are taken.
  return *_queuedChunksUntilMissionItem;
}

const ChunkData& ChunkProvider::PickSimpleChunk(LandscapeType landscape) {
  return _picker->PickSimpleChunk(landscape);
}

void ChunkProvider::PlanNextBatch() {
  const LandscapeType landscape = _picker->PickLandscapeAfter(_lastLandscapeType);
  const ChunkGroupData& group = _picker->PickGroup(landscape);
  const ChunkData& chunk = _picker->PickChunk(landscape, group);
  // A chunk that overrides the settings brings its own masks, even empty ones, in place of its
  // group's.
  ForceChunk(chunk.OverrideSettings ? chunk.ForceBeforeMask : group.ForceBeforeMask);
  Enqueue(chunk);
  ForceChunk(chunk.OverrideSettings ? chunk.ForceAfterMask : group.ForceAfterMask);
}

void ChunkProvider::ForceChunk(LandscapeMask mask) {
  // An empty mask forces nothing, and would give `PickLandscapeOf` no landscape to choose from.
  if (mask.bits != 0) {
    Enqueue(PickSimpleChunk(_picker->PickLandscapeOf(mask)));
  }
}

void ChunkProvider::Enqueue(const ChunkData& chunk) {
  SpawnSettings settings{.Chunk = chunk, .Landscape = chunk.LandscapeType};
  ++_chunksSinceLastItemSpawn;
  ++_plannedChunksCount;
  // Keeps the first planned chunks free of pickups: with `ChunksAhead` at 5, the fifth is the
  // first that may have any.
  if (_plannedChunksCount >= _gameplayConfig->ChunksAhead) {
    PlanItems(settings);
  }
  _lastLandscapeType = settings.Landscape;
  _chunksQueue.push(std::move(settings));
}

void ChunkProvider::PlanItems(SpawnSettings& settings) {
  const GameplayConfig& config = *_gameplayConfig;
  // Zero means that the last interval has been used up and a new one is due.
  if (_itemsSpawnInterval == 0) {
    _itemsSpawnInterval =
        Random::Shared().Range(config.ItemsIntervalMin, config.ItemsIntervalMax + 1);
  }
  if (!settings.Chunk.CanSpawnItems) {
    return;
  }
  ++_missionEligibleChunksSinceLastMissionItem;
  // While one mission item is pending, eligible chunks are still counted but get no second one.
  if (!_queuedChunksUntilMissionItem &&
      _missionEligibleChunksSinceLastMissionItem >= config.MissionSpawnIterations) {
    settings.SpawnMissionItem = true;
    // The chunk is not in the queue yet, so the size is the number of chunks before it: 4 if four
    // are waiting.
    _queuedChunksUntilMissionItem = static_cast<int>(_chunksQueue.size());
    _missionEligibleChunksSinceLastMissionItem = 0;
  }
  // With an interval of 3, the fourth chunk after the last pickups is the earliest to get some; if
  // it cannot carry any, the next that can does. A mission item restarts this count as well.
  if (settings.SpawnMissionItem || _chunksSinceLastItemSpawn > _itemsSpawnInterval) {
    settings.SpawnItems = true;
    _itemsSpawnInterval = 0;
    _chunksSinceLastItemSpawn = 0;
  }
}

}  // namespace Kelvora::Trekko::LevelGeneration
