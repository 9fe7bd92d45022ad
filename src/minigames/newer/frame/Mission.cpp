/*
 * Runs a mini-game from its first drop of items to the end of the run. StartMission creates the
 * items and shows the first bubble; a right pick goes through Right to the reward animation, and
 * StartAnim closes the iteration. The iteration count then decides between the next bubble and
 * completion. Other components follow along through the signals.
 */
#include "minigames/newer/frame/Mission.h"

#include "engine/content/Schema.h"
#include "engine/physics/BoxCollider.h"
#include "minigames/newer/frame/Anim.h"
#include "minigames/newer/frame/AudioController.h"
#include "minigames/newer/frame/ContentRules.h"
#include "minigames/newer/frame/Item.h"
#include "minigames/newer/frame/ItemsCollection.h"
#include "minigames/newer/frame/Target.h"
#include "run/hub/GameState.h"
#include "services/progress/SavedData.h"

namespace Gameplay::Mission {

void Mission::Describe(Schema<Mission>& schema) {
  schema.Field("_itemSprites", &Mission::_itemSprites);
  schema.Field("_timeToEndMission", &Mission::_timeToEndMission);
  schema.Field("_numberIteration", &Mission::_numberIteration);
  schema.Field("_tMechanics", &Mission::_tMechanics);
  schema.Field("_tItem", &Mission::_tItem);
  schema.Field("_tItemPosition", &Mission::_tItemPosition);
  schema.Check(&Mission::CheckContent);
}

void Mission::CheckContent() const {
  // The upper limit also keeps the sprite lookup in StartAnim within the entries checked next.
  Require(_numberIteration >= 1 && _numberIteration <= kItemCount,
          "_numberIteration must be 1, 2 or 3");
  RequireEntries("_itemSprites", _itemSprites.size(),
                 _tItem == TypeItem::Multiple ? 2 * kItemCount : kItemCount);
  const Ref<Anim> reward = Owner().Find<Anim>();
  Require(reward && Owner().Find<AudioController>(),
          "a Mission needs a reward animation and a MissionAudioController beside it");
  Require(_tMechanics == TypeMechanics::Click || !reward->TakesItemsInOrder(),
          "this reward takes the items in order, so its game is played by tapping");
}

void Mission::WhenAwake() {
  Instance = this;
  _targetAnim = Owner().Find<Anim>();
}

Routine Mission::StartMission(float delay) {
  co_await Delay(delay);
  OnStartMission.Emit();
  GameState::Instance->NotifyMiniGameStarted();
  _itemsCollection = GameObject::Create("items", Owner())->Add<ItemsCollection>();
  _itemsCollection->CreateItems(_itemSprites);
  co_await _itemsCollection->ShowItems();
  // Waits for ShowItems, so the bubble asks for an item only once the items can be touched. The
  // front sprite belongs to iteration 0.
  OnShowBubble.Emit(_itemSprites.front());
}

Routine Mission::StartAnim(float timeToEnd) {
  OnHideBubble.Emit();
  if (_tItem == TypeItem::Multiple) {
    // Turns the colliders off until ShowItems has brought the items back.
    OnStarItemtAnim.Emit();
  }
  // A count rather than a flag, because rewards may overlap: when the first of two ends,
  // IsRewarding still holds.
  ++_rewards;
  co_await Delay(timeToEnd);
  --_rewards;
  ++_iteration;
  if (_iteration < _numberIteration) {
    OnShowBubble.Emit(_itemSprites.at(_iteration));
  } else if (_iteration == _numberIteration) {
    SavedData::MissionComplete();
    OnComplete.Emit();
    co_await Delay(_timeToEndMission);
    GameState::Instance->EndGame();
  }
}

void Mission::Right(SpriteRenderer& item, int itemId) {
  _targetAnim->Play(item, itemId);
  OnRight.Emit(itemId);
}

std::vector<Ref<Item>> Mission::TouchableItems() const {
  std::vector<Ref<Item>> items = Owner().FindAllInChildren<Item>();
  // The collider doubles as the mark of availability: it is off during a drop and after a right
  // pick.
  std::erase_if(items, [](const Ref<Item>& item) { return !item->ItemCollider->IsEnabled(); });
  return items;
}

Ref<Item> Mission::WantedItem() const {
  for (const Ref<Item>& item : TouchableItems()) {
    // With Drag each touchable item will do, as it is matched to a target by id. With Click only
    // the item whose id equals the iteration counts, so there may be none while its reward plays.
    if (_tMechanics == TypeMechanics::Drag || item->ItemId == _iteration) {
      return item;
    }
  }
  return nullptr;
}

Ref<Target> Mission::TargetOf(const Item& item) const {
  for (const Ref<Target>& target : Owner().FindAllInChildren<Target>()) {
    if (target->AcceptedId() == item.ItemId) {
      return target;
    }
  }
  return nullptr;
}

}  // namespace Gameplay::Mission
