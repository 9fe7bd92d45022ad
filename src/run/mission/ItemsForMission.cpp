/*
 * Starts loading on waking, one picture after another, and lets requests wait until the last has
 * arrived.
 */
#include "run/mission/ItemsForMission.h"

#include "engine/graphics/Sprite.h"
#include "services/content/IContentProvider.h"

Task<Ref<Sprite>> ItemsForMission::GetItemForSlotAsync(CancellationToken token) {
  co_await WaitUntil([this] { return _loaded; }, token);
  // `CurrentId` is read after the wait, so a change made meanwhile still counts.
  co_return _itemsSlot.at(CurrentId);
}

void ItemsForMission::WhenAwake() {
  Instance = this;
  LoadItemsAsync(DestroyToken());
}

void ItemsForMission::WhenDestroyed() {
  // A newer instance that has already registered itself must stay.
  if (*Instance == this) {
    Instance = nullptr;
  }
  _loaded = false;
}

Task<> ItemsForMission::LoadItemsAsync(CancellationToken token) {
  const Ref<IContentProvider> content = AllServices::Single<IContentProvider>();
  const std::vector<AssetReference<Sprite>> pictures = content->GetLevelData().ItemsForSlot;
  for (int slot = 0; slot < ItemsCount; ++slot) {
    // `at` throws if the level lists fewer than `ItemsCount` pictures.
    _itemsSlot.at(slot) =
        co_await content->LoadAssetAsync(pictures.at(slot), ContentScope::World, token);
  }
  _loaded = true;
}
