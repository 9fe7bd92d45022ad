#pragma once

#include "engine/Scripting.h"

namespace engine {
class EdgeCollider;
class PhysicsMaterial;
}  // namespace engine

namespace Kelvora::Trekko::LevelGeneration {

/// Lays a chunk's pickups: at fixed places when it has any, or else in a row along its road.
class ChunkItemSpawner : public Component {
 public:
  static void Describe(Schema<ChunkItemSpawner>& schema);

  bool HasFixedPositions() const { return !_itemPositions.empty(); }
  /// Only a row has room for the mission item.
  void SpawnItems(bool withMissionItem);
  /// Gives what is left of the row back to the pools.
  void ReleaseItems();

 protected:
  void WhenStarted() override;

 private:
  std::vector<Vec2> RoadInWorld() const;
  void SpawnRow(const std::vector<Vec2>& places, bool withMissionItem);
  void SpawnAt(Vec2 position, bool missionItem);

  Ref<PhysicsMaterial> _roadMaterial;
  Ref<GameObject> _parentForCoins;
  std::vector<Ref<EdgeCollider>> _colliders;
  std::vector<Vec2> _itemPositions;
  std::vector<Ref<GameObject>> _spawnedObjects;
};

}  // namespace Kelvora::Trekko::LevelGeneration

using Kelvora::Trekko::LevelGeneration::ChunkItemSpawner;
