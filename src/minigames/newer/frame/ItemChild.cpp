/*
 * Keeps a child picture one order behind its item, 5 for 6; the parent must be set before the
 * start.
 */
#include "minigames/newer/frame/ItemChild.h"

#include "engine/graphics/SpriteRenderer.h"
#include "minigames/newer/frame/Item.h"

namespace Gameplay::Mission {

void ItemChild::WhenStarted() {
  Owner().Parent()->Find<Item>()->OnChangeLayer.Subscribe(this, &ItemChild::ChangeLayer);
}

void ItemChild::ChangeLayer(int layer) {
  ItemSprite->SetSortingOrder(layer - 1);
}

}  // namespace Gameplay::Mission
