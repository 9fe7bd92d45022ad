/*
 * Moves the sorting orders of an item's renderers up while it is held and down again later, and
 * keeps the first orders so that Restore can undo both.
 */
#include "minigames/older/items/ItemLayers.h"

#include "engine/graphics/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace {

constexpr int kRaise = 5;
constexpr int kLowerAnySprite = 2;
constexpr int kLowerOwnRenderer = 1;
constexpr int kHighestRestingOrder = 20;

}  // namespace

ItemLayers::ItemLayers(GameObject& item) {
  for (const Ref<SpriteRenderer>& sprite : item.FindAllInChildren<SpriteRenderer>()) {
    Layer layer{sprite, sprite->SortingOrder(), kRaise, kLowerAnySprite};
    // The item's own sprite moves by more: from order 3 it is raised to 13 and lowered to 10,
    // while a child's goes to 8 and then 6.
    if (&sprite->Owner() == &item) {
      layer.raise += kRaise;
      layer.lower += kLowerOwnRenderer;
    }
    _layer.push_back(layer);
  }
  if (const Ref<SkeletonAnimation> mesh = item.Find<SkeletonAnimation>()) {
    _layer.push_back({mesh, mesh->SortingOrder(), kRaise, kLowerOwnRenderer});
  }
}

void ItemLayers::Restore() const {
  for (const Layer& layer : _layer) {
    layer.renderer->SetSortingOrder(layer.startOrder);
  }
}

void ItemLayers::Raise() const {
  for (const Layer& layer : _layer) {
    layer.renderer->SetSortingOrder(layer.renderer->SortingOrder() + layer.raise);
  }
}

void ItemLayers::Lower() const {
  for (const Layer& layer : _layer) {
    layer.renderer->SetSortingOrder(layer.renderer->SortingOrder() - layer.lower);
  }
}

void ItemLayers::Repair() const {
  // Only the first renderer is tested, but all are restored: an order of 21 sets it off, 20 does
  // not.
  if (!_layer.empty() && _layer.front().renderer->SortingOrder() > kHighestRestingOrder) {
    Restore();
  }
}
