#pragma once

#include <array>

#include "engine/Scripting.h"
#include "minigames/newer/frame/ItemSprite.h"

namespace Gameplay::Mission {

class Item;

/// Makes a mini-game's three items, drops them into their slots and takes them away again.
class ItemsCollection : public Component {
 public:
  void CreateItems(const std::vector<ItemSprite>& sprites);
  /// Shuffles the items and drops them in one by one. They can be touched when it ends.
  Routine ShowItems();
  void RemoveItems();

 private:
  Ref<Item> CreateItem(const ItemSprite& sprite, int itemId);
  static void CreateChildItems(const std::vector<ItemSprite>& sprites, Item& item, int iteration);
  void MixItems();

  std::array<Vec2, 3> _positionsHor{{{-3, 3}, {0, 3}, {3, 3}}};
  std::array<Vec2, 3> _positionsVer{{{-5, -2.5F}, {-5, 0}, {-5, 2.5F}}};
  std::vector<Ref<Item>> _items;
  float _timeAppear = 1;
};

}  // namespace Gameplay::Mission
