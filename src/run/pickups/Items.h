#pragma once

#include "run/pickups/MissionItem.h"
#include "run/pickups/ObjectPool.h"

/// Where the track gets its pickups from.
class Items : public Component {
 public:
  static inline AppLocal<Ref<Items>> Instance;

  static void Describe(Schema<Items>& schema);

  /// A coin or a mission item below `parent`, for the caller to place.
  Ref<GameObject> Create(const Ref<GameObject>& parent, bool missionItem);
  /// A coin at each of these places in the space of `parent`.
  void CreateCoins(const Ref<GameObject>& parent, const std::vector<Vec2>& positions);

 protected:
  void WhenAwake() override;
  void WhenDisabled() override;

 private:
  Ref<Template> _coin;
  Ref<Template> _missionItem;
  Ref<GameObject> _parent;
  Ref<ObjectPool<Coin>> _coinPool;
  Ref<ObjectPool<MissionItem>> _missionItemPool;
};
