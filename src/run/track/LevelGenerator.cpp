/*
 * Lays chunks end to end ahead of the camera, releases those behind it, and closes the track with
 * the end chunk and the mission's stage. Planning comes first, then a streaming loop takes one
 * chunk's settings at a time from `_sessionLogic`. `_currentEndPosition` carries the joint from
 * each chunk to the next. Once all items are collected, streaming is cancelled and the ending is
 * built under a token of its own.
 */
#include "run/track/LevelGenerator.h"

#include "engine/content/ContentFiles.h"
#include "engine/content/Template.h"
#include "engine/graphics/Camera.h"
#include "run/chunks/ChunkItemSpawner.h"
#include "run/hub/GameState.h"
#include "run/hub/Way.h"
#include "run/hud/ProgressBar.h"
#include "run/mission/TrackIteration.h"

namespace Kelvora::Trekko::LevelGeneration {

LevelGenerator::LevelGenerator(Ref<GameplayContext> context, Ref<IContentProvider> contentProvider)
    : _context(std::move(context)),
      _gameplayConfig(_context->GameplayConfig),
      _spawnParent(_context->TracksParent),
      _contentProvider(std::move(contentProvider)) {}

Task<> LevelGenerator::InitializeAsync(CancellationToken token) {
  _biomeConfig = _contentProvider->GetWorldConfig()->Biome;
  _sessionLogic = std::make_unique<ChunkProvider>(_gameplayConfig, _biomeConfig, _contentProvider);
  _sessionLogic->Initialize();
  _sessionLogic->PlanUntilMissionItem();
  PublishMissionItemPosition();
  Preload();

  _generationDistance = static_cast<float>(_gameplayConfig->ChunksAhead) * kChunkWidth;
  const Task<> streaming = StreamAsync(_spawningCts.Token());
  GameState::Instance->OnAllItemsCollected.Subscribe(this, &LevelGenerator::SetMission);
  // Two chunks count as road to stand on. The streaming loop has no normal end, so a finished task
  // means that it failed or was cancelled, and waiting for chunks alone might then never end.
  co_await WaitUntil([&] { return _activeChunks.size() > 1 || streaming.IsDone(); }, token);
  if (streaming.IsDone()) {
    streaming.Result();
  }
}

void LevelGenerator::Dispose() {
  _spawningCts.Cancel();
  _cts.Cancel();
  _preloaded.clear();
  ReleaseIf([](const Chunk& /*chunk*/) { return true; });
  if (GameState::Instance) {
    GameState::Instance->OnAllItemsCollected.Unsubscribe(this);
  }
}

// Reading a template takes longer than a frame may, so all are read while the blinds are closed.
void LevelGenerator::Preload() {
  std::vector<AssetReference<Template>> needed{
      _biomeConfig->StartChunk.Asset, _biomeConfig->EndChunk.Asset,
      _biomeConfig->MiniGamesChunk.Asset, _contentProvider->GetLevelData().Mission};
  for (const ChunkData& chunk : _biomeConfig->Chunks) {
    needed.push_back(chunk.Asset);
  }
  for (const AssetReference<Template>& reference : needed) {
    try {
      _preloaded.push_back(Assets::Load<Template>(reference.address));
    } catch (const ContentError&) {
      // It is reported when its turn comes, and may never have one.
      continue;
    }
  }
  ContentFiles::ForgetDocuments();
}

Task<> LevelGenerator::StreamAsync(CancellationToken token) {
  while (true) {
    if (_currentEndPosition.x < View().Centre().x + _generationDistance) {
      co_await PlaceAsync(_sessionLogic->GetNextSettings(), token);
      const float behind = View().Centre().x - kChunkWidth;
      ReleaseIf([behind](const Chunk& chunk) { return chunk.AnchorEnd->Position().x < behind; });
    }
    // Waiting after a placement too means that no more than one chunk is begun per frame.
    co_await NextFrame(token);
  }
}

Task<Ref<Chunk>> LevelGenerator::PlaceAsync(SpawnSettings settings, CancellationToken token) {
  const Ref<GameObject> instance = co_await AssetAddressHelper::InstantiateTemplateAsync(
      settings.Chunk.Asset, _currentEndPosition, Quat(), _spawnParent, token);
  const Ref<Chunk> chunk = instance->Find<Chunk>();
  const Ref<ChunkItemSpawner> spawner = instance->Find<ChunkItemSpawner>();
  // The instance is not in `_activeChunks` yet, so `ReleaseIf` would not find it and it has to be
  // destroyed here.
  if (!chunk || !spawner) {
    instance->Destroy();
    throw ContentError(settings.Chunk.Asset.address + " needs a Chunk and a ChunkItemSpawner");
  }
  // Shifts the chunk so that its start anchor, not its origin, lies on the joint. With the joint
  // at x 100 and the anchor at 97, it moves by 3. The end anchor is read only after this.
  instance->SetPosition(instance->Position() + _currentEndPosition -
                        chunk->AnchorStart->Position());
  ++*TrackIteration::Iteration;
  _activeChunks.push_back({chunk, settings.Chunk.LandscapeType});
  _currentEndPosition = chunk->AnchorEnd->Position();

  if (settings.SpawnItems || spawner->HasFixedPositions()) {
    spawner->SpawnItems(settings.SpawnMissionItem);
  }
  // The joint must already be at this chunk's end, because the next item's position is measured
  // from it.
  if (settings.SpawnMissionItem) {
    _sessionLogic->ResetAndPlanNextMissionItem();
    PublishMissionItemPosition();
  }
  co_return chunk;
}

void LevelGenerator::PublishMissionItemPosition() const {
  // The half aims at the middle of the item's chunk: with two chunks queued before it, the mark is
  // 2.5 chunk widths past the joint.
  const auto before = static_cast<float>(_sessionLogic->GetQueuedChunksUntilNextMissionItem());
  ProgressBar::Instance->SetNextMissionItemPosition(_currentEndPosition.x +
                                                    (before + 0.5F) * kChunkWidth);
}

void LevelGenerator::SetMission() {
  _sessionLogic->StopBatching();
  // Stops the loop before the ending is begun, so that the two do not both extend the track.
  _spawningCts.Cancel();
  GameState::Instance->OnAllItemsCollected.Unsubscribe(this);
  BuildEndAsync(_cts.Token());
}

Task<> LevelGenerator::BuildEndAsync(CancellationToken token) {
  const float unseen = View().max.x + _gameplayConfig->ChunksRemoveOffsetFinish;
  ReleaseIf([unseen](const Chunk& chunk) { return chunk.AnchorStart->Position().x > unseen; });
  if (!_activeChunks.empty()) {
    const ActiveChunk last = _activeChunks.back();
    // The chunk that set the joint may just have been released, so it is taken again from the last
    // one left.
    _currentEndPosition = last.chunk->AnchorEnd->Position();
    // After a climb or a raised stretch, a descent goes in before the end chunk.
    if (last.landscape == LandscapeType::Uphill || last.landscape == LandscapeType::Upper) {
      const ChunkData& descent = _sessionLogic->PickSimpleChunk(LandscapeType::Downhill);
      co_await PlaceAsync({.Chunk = descent, .Landscape = LandscapeType::Downhill}, token);
    }
  }
  co_await PlaceAsync({.Chunk = _biomeConfig->EndChunk}, token);
  const Ref<Chunk> stage = co_await PlaceAsync({.Chunk = _biomeConfig->MiniGamesChunk}, token);
  BuildMission(stage->Owner().Position());
}

void LevelGenerator::BuildMission(Vec3 position) const {
  position.x += Way::PositionX->front();
  Instantiate(*_context->Mission, {.parent = _spawnParent})->SetLocalPosition(position);
  Way::MovePoint(0);
}

void LevelGenerator::ReleaseIf(const std::function<bool(const Chunk&)>& isUnwanted) {
  // The list is emptied and refilled in the same order, so its last entry is still the furthest
  // chunk. Entries whose chunk is already gone drop out.
  for (const ActiveChunk& active : std::exchange(_activeChunks, {})) {
    if (!active.chunk) {
      continue;
    }
    if (isUnwanted(*active.chunk)) {
      // The spawner belongs to the chunk's object, so its items are released before that object is
      // destroyed.
      active.chunk->Owner().Find<ChunkItemSpawner>()->ReleaseItems();
      active.chunk->Owner().Destroy();
    } else {
      _activeChunks.push_back(active);
    }
  }
}

Rect LevelGenerator::View() const {
  return _context->Camera->View();
}

}  // namespace Kelvora::Trekko::LevelGeneration
