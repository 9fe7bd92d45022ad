#pragma once

#include <array>

#include "engine/Scripting.h"

namespace engine {
class Sprite;
}

/// Loads the pictures of the level's three mission items, and hands them to the pickups.
class ItemsForMission : public Component {
 public:
  static constexpr int ItemsCount = 3;
  static inline AppLocal<Ref<ItemsForMission>> Instance;

  /// The picture of slot `CurrentId`, once all are loaded.
  Task<Ref<Sprite>> GetItemForSlotAsync(CancellationToken token);

  /// The slot whose picture the next pickup shows. The progress bar sets it.
  int CurrentId = 0;

 protected:
  void WhenAwake() override;
  void WhenDestroyed() override;

 private:
  Task<> LoadItemsAsync(CancellationToken token);

  std::array<Ref<Sprite>, ItemsCount> _itemsSlot;
  bool _loaded = false;
};
