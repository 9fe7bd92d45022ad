#pragma once

#include "run/chunks/Chunk.h"
#include "run/context/GameplayContext.h"
#include "run/planning/ChunkProvider.h"
#include "run/track/ITrackBuilder.h"

namespace Kelvora::Trekko::LevelGeneration {

/// Lays the planned chunks end to end ahead of the camera, releases those behind it, and closes
/// the track with the finish once the mission items are collected.
class LevelGenerator : public Object, public ITrackBuilder {
 public:
  /// The usual width, in units. A chunk's own anchors decide where the next one goes.
  static constexpr float kChunkWidth = 27.75F;

  LevelGenerator(Ref<GameplayContext> context, Ref<IContentProvider> contentProvider);

  Task<> InitializeAsync(CancellationToken token) override;
  void Dispose() override;

 private:
  struct ActiveChunk {
    Ref<Chunk> chunk;
    LandscapeType landscape = LandscapeType::Flat;
  };

  static constexpr Vec3 kTrackStart{-50, 0, 0};

  void Preload();
  Task<> StreamAsync(CancellationToken token);
  Task<Ref<Chunk>> PlaceAsync(SpawnSettings settings, CancellationToken token);
  void PublishMissionItemPosition() const;
  void SetMission();
  Task<> BuildEndAsync(CancellationToken token);
  void BuildMission(Vec3 position) const;
  void ReleaseIf(const std::function<bool(const Chunk&)>& isUnwanted);
  Rect View() const;

  Ref<GameplayContext> _context;
  Ref<GameplayConfig> _gameplayConfig;
  Ref<GameObject> _spawnParent;
  Ref<IContentProvider> _contentProvider;
  Ref<BiomeConfig> _biomeConfig;
  std::vector<Ref<Template>> _preloaded;
  CancellationSource _spawningCts;
  CancellationSource _cts;
  std::unique_ptr<ChunkProvider> _sessionLogic;
  float _generationDistance = 0;  ///< Units ahead of the camera.
  Vec3 _currentEndPosition = kTrackStart;
  std::vector<ActiveChunk> _activeChunks;  ///< From left to right.
};

}  // namespace Kelvora::Trekko::LevelGeneration
