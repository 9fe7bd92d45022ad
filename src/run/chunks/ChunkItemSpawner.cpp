/*
 * Places a chunk's pickups and later returns them to their pools. For a row, the collider points
 * are joined into one line in world space, the line is cut into evenly spaced places, and each
 * place gets a coin, a double coin, the mission item or nothing. Pickups of a row are recorded in
 * _spawnedObjects, which is what ReleaseItems works through; coins at fixed positions are not.
 */
#include "run/chunks/ChunkItemSpawner.h"

#include "engine/content/Schema.h"
#include "engine/core/Random.h"
#include "engine/physics/EdgeCollider.h"
#include "run/pickups/Items.h"

namespace Kelvora::Trekko::LevelGeneration {
namespace {

constexpr float _spawnDistance = 2.5F;
constexpr Vec2 kAboveRoad{0, 0.7F};
constexpr Vec2 kAboveCoin{0, _spawnDistance};
/// The row stops this many places short of the road's end.
constexpr int kEmptyPlacesAtEnd = 2;
/// After one coin in this many, the next few get a second coin above them.
constexpr int kStackOdds = 10;
constexpr int kStacksInARow = 2;

/// Evenly spaced along the road, from half a spacing in.
std::vector<Vec2> PlacesAlong(const std::vector<Vec2>& road) {
  std::vector<Vec2> places;
  float travelled = 0;
  float next = _spawnDistance / 2;
  for (std::size_t index = 1; index < road.size(); ++index) {
    const float end = travelled + glm::distance(road[index - 1], road[index]);
    // The next distance carries over from one segment to the following one, so corners do not
    // disturb the spacing. Segments of 2 and 4 units get places at 1.25 and 3.75 along the road.
    while (next <= end) {
      places.push_back(Lerp(road[index - 1], road[index], InverseLerp(travelled, end, next)));
      next += _spawnDistance;
    }
    travelled = end;
  }
  // A road of 20 units has 8 places and keeps 6, the last at 13.75. Below 7.5 units none remain,
  // and the maximum with 0 prevents a negative size.
  places.resize(std::max(static_cast<int>(travelled / _spawnDistance) - kEmptyPlacesAtEnd, 0));
  return places;
}

}  // namespace

void ChunkItemSpawner::Describe(Schema<ChunkItemSpawner>& schema) {
  schema.Field("_roadMaterial", &ChunkItemSpawner::_roadMaterial);
  schema.Field("_parentForCoins", &ChunkItemSpawner::_parentForCoins);
  schema.Field("_colliders", &ChunkItemSpawner::_colliders);
  schema.Field("_itemPositions", &ChunkItemSpawner::_itemPositions);
}

void ChunkItemSpawner::SpawnItems(bool withMissionItem) {
  if (HasFixedPositions()) {
    Items::Instance->CreateCoins(Owner(), _itemPositions);
  } else {
    SpawnRow(PlacesAlong(RoadInWorld()), withMissionItem);
  }
}

void ChunkItemSpawner::ReleaseItems() {
  // The list is emptied first, so a second call finds nothing to release.
  for (const Ref<GameObject>& pickup : std::exchange(_spawnedObjects, {})) {
    // A pickup that is gone or has been given another parent no longer belongs to the row and is
    // left alone.
    if (!pickup || pickup->Parent() != _parentForCoins) {
      continue;
    }
    if (const Ref<IPoolable> poolable = pickup->Find<IPoolable>()) {
      poolable->ReturnToPool();
    }
  }
}

void ChunkItemSpawner::WhenStarted() {
  if (!_roadMaterial) {
    return;
  }
  for (const Ref<EdgeCollider>& collider : _colliders) {
    collider->SetMaterial(_roadMaterial);
  }
}

std::vector<Vec2> ChunkItemSpawner::RoadInWorld() const {
  std::vector<Vec2> road;
  // The colliders must be listed in the order of the road, because the points are joined as they
  // come.
  for (const Ref<EdgeCollider>& collider : _colliders) {
    for (const Vec2& point : collider->Points()) {
      road.push_back(collider->Owner().ToWorld(point));
    }
  }
  return road;
}

void ChunkItemSpawner::SpawnRow(const std::vector<Vec2>& places, bool withMissionItem) {
  const int count = static_cast<int>(places.size());
  const int middle = count / 2;
  int stacksDue = 0;
  for (int index = 0; index < count; ++index) {
    const Vec2 position = places[index] + kAboveRoad;
    // The mission item stands alone: of 9 places, index 4 gets it, and 3 and 5 stay empty.
    if (withMissionItem && std::abs(index - middle) <= 1) {
      if (index == middle) {
        SpawnAt(position, true);
      }
      continue;
    }
    SpawnAt(position, false);
    if (stacksDue > 0) {
      SpawnAt(position + kAboveCoin, false);
      // No new roll happens while stacks are due, and the limit on the index leaves room for both
      // of them: with 9 places, the last roll is at index 6.
      --stacksDue;
    } else if (index < count - kStacksInARow &&
               Random::Shared().Range(0, kStackOdds) == kStackOdds - 1) {
      stacksDue = kStacksInARow;
    }
  }
}

void ChunkItemSpawner::SpawnAt(Vec2 position, bool missionItem) {
  const Ref<GameObject> pickup = Items::Instance->Create(_parentForCoins, missionItem);
  pickup->SetPosition(Vec3(position, 0));
  _spawnedObjects.push_back(pickup);
}

}  // namespace Kelvora::Trekko::LevelGeneration
