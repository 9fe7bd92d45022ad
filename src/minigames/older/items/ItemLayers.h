#pragma once

#include <vector>

#include "engine/Scripting.h"

namespace engine {
class Renderer;
}

/// The sorting orders of an item's pictures: lifts them above the scene and puts them back.
class ItemLayers {
 public:
  ItemLayers() = default;
  /// Remembers the orders that the item has now.
  explicit ItemLayers(GameObject& item);

  void Restore() const;
  void Raise() const;
  /// Part of the way down, so that the item used last stays above the others.
  void Lower() const;
  /// Restores an item that has been raised above what a resting one may cover.
  void Repair() const;

 private:
  struct Layer {
    Ref<Renderer> renderer;
    int startOrder = 0;
    int raise = 0;
    int lower = 0;
  };

  std::vector<Layer> _layer;
};
