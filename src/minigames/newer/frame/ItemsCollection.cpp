/*
 * Builds the items of a mini-game and brings them on and off the screen. CreateItems must run
 * first, since showing, shuffling and removing work on the list it fills. Each item starts below
 * the scene with its collider off, and becomes touchable when ShowItems emits OnEndItemsAnim. With
 * Multiple, Mission's start and end signals drive later rounds of removing and showing.
 */
#include "minigames/newer/frame/ItemsCollection.h"

#include <fmt/core.h>

#include "engine/core/Random.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "minigames/newer/frame/AudioController.h"
#include "minigames/newer/frame/Clicking.h"
#include "minigames/newer/frame/Dragging.h"
#include "minigames/newer/frame/ItemChild.h"
#include "minigames/newer/frame/Mission.h"

namespace Gameplay::Mission {

namespace {

constexpr int kItemLayer = 8;
constexpr Vec2 kOutOfSight{0, -10};
/// The share of an item's drop after which the next one starts.
constexpr float kDropOverlap = 0.75F;

Ref<SpriteRenderer> AddPicture(GameObject& object, const ItemSprite& sprite, int order) {
  const Ref<SpriteRenderer> picture = object.Add<SpriteRenderer>();
  picture->SetSprite(sprite.Sprite);
  picture->SetSortingLayer(SortingLayer::Gameplay);
  picture->SetSortingOrder(order);
  return picture;
}

Ref<Item> AddMechanics(GameObject& object) {
  if (Mission::Instance->TMechanics() == TypeMechanics::Click) {
    return object.Add<Clicking>();
  }
  return object.Add<Dragging>();
}

}  // namespace

void ItemsCollection::CreateItems(const std::vector<ItemSprite>& sprites) {
  Mission& mission = **Mission::Instance;
  const bool isMultiple = mission.TItem() == TypeItem::Multiple;
  for (int itemId = 0; itemId < kItemCount; ++itemId) {
    const Ref<Item> item = CreateItem(sprites.at(itemId), itemId);
    if (isMultiple) {
      CreateChildItems(sprites, *item, itemId);
      // Adds the item's scale to the width alone, to take in the children at its sides: at scale 2
      // the box grows by 2 in x. Item 0 is widened too, although it has no children.
      item->ItemCollider->SetSize(item->ItemCollider->Size() + Vec2(item->Scale, 0));
    }
    _items.push_back(item);
  }
  if (isMultiple) {
    mission.OnStartAnim.Subscribe(this, &ItemsCollection::RemoveItems);
    mission.OnEndAnim.Subscribe(this, &ItemsCollection::ShowItems);
  }
}

Ref<Item> ItemsCollection::CreateItem(const ItemSprite& sprite, int itemId) {
  const Ref<GameObject> object = GameObject::Create(fmt::format("item_{0}", itemId), Owner());
  object->SetLayer(kItemLayer);
  object->SetLocalScale(sprite.Scale);
  object->SetLocalPosition(kOutOfSight);
  const Ref<Item> item = AddMechanics(*object);
  item->Scale = sprite.Scale;
  item->ItemId = itemId;
  item->ItemSprite = AddPicture(*object, sprite, Item::kRestingOrder);
  item->ItemCollider = object->Add<BoxCollider>();
  // Stays off until the drop is over; Item turns it on when OnEndItemsAnim arrives.
  item->ItemCollider->SetEnabled(false);
  item->ItemCollider->SetTrigger(true);
  object->Add<RigidBody>(RigidBody::Kind::Kinematic);
  return item;
}

void ItemsCollection::CreateChildItems(const std::vector<ItemSprite>& sprites, Item& item,
                                       int iteration) {
  // The item's id is also its number of children. Item 1 takes sprite 3 + 1 - 1 + 0 = 3, and item
  // 2 takes sprites 4 and 5, so six sprites serve all three items.
  for (int index = 0; index < iteration; ++index) {
    const Ref<GameObject> child = GameObject::Create(fmt::format("itemChild_{0}", index));
    // The child needs its parent before ItemChild starts, because that looks for the Item there.
    item.SetChild(*child);
    // The children's pictures follow those of the items, beginning with item 1's.
    const ItemSprite& sprite = sprites.at(kItemCount + iteration - 1 + index);
    const Ref<SpriteRenderer> picture = AddPicture(*child, sprite, Item::kRestingOrder - 1);
    child->Add<ItemChild>()->ItemSprite = picture;
  }
}

Routine ItemsCollection::ShowItems() {
  MixItems();
  const bool isVertical = Mission::Instance->TItemPosition() == TypeItemPosition::Vertical;
  for (int slot = 0; slot < kItemCount; ++slot) {
    AudioController::Instance->PlayAppear();
    _items.at(slot)->Show((isVertical ? _positionsVer : _positionsHor).at(slot), _timeAppear);
    // The wait is shorter than the drop. With a time of 1 second the drops start at 0, 0.75 and
    // 1.5, and the signal below goes out at about 2.25, while the last item still settles until
    // 2.5.
    co_await Delay(_timeAppear * kDropOverlap);
  }
  Mission::Instance->OnEndItemsAnim.Emit();
}

// Changes only the order in the list, and so the slots. ItemId stays with the item, so its place
// does not give away whether it is wanted.
void ItemsCollection::MixItems() {
  for (int index = 0; index < kItemCount; ++index) {
    std::swap(_items.at(Random::Shared().Range(0, kItemCount)), _items.at(index));
  }
}

void ItemsCollection::RemoveItems() {
  for (const Ref<Item>& item : _items) {
    item->Owner().SetAngle(0);
    // A reward may have put the item under another parent. It must be back under this one before
    // Remove, whose move is in local coordinates.
    item->Owner().SetParent(Owner());
    item->Remove(_timeAppear);
  }
}

}  // namespace Gameplay::Mission
