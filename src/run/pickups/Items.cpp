/*
 * Serves coins and mission items from two pools, made on waking, whose free objects wait below
 * `_parent`.
 */
#include "run/pickups/Items.h"

#include "engine/content/Schema.h"
#include "run/mission/TrackIteration.h"

void Items::Describe(Schema<Items>& schema) {
  schema.Field("_coin", &Items::_coin);
  schema.Field("_missionItem", &Items::_missionItem);
  schema.Field("_parent", &Items::_parent);
}

Ref<GameObject> Items::Create(const Ref<GameObject>& parent, bool missionItem) {
  if (missionItem) {
    // Handing out a mission item restarts the count of chunks, so callers need not do it.
    TrackIteration::Iteration = 0;
    return _missionItemPool->Get(parent)->Owner();
  }
  GameObject& coin = _coinPool->Get(parent)->Owner();
  // `Get` has already run `Spawn`, which restores the coin's initial scale; this comes later and
  // wins.
  coin.SetLocalScale(1);
  return coin;
}

void Items::CreateCoins(const Ref<GameObject>& parent, const std::vector<Vec2>& positions) {
  for (const Vec2& position : positions) {
    Create(parent, false)->SetLocalPosition(Vec3(position, 0));
  }
}

void Items::WhenAwake() {
  Instance = this;
  _coinPool = Make<ObjectPool<Coin>>(_coin, _parent);
  _missionItemPool = Make<ObjectPool<MissionItem>>(_missionItem, _parent);
}

void Items::WhenDisabled() {
  if (*Instance == this) {
    Instance = nullptr;
  }
}
