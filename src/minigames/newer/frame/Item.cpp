/*
 * Moves, shakes and layers one pickable item. Dropping in, flying off and shaking share one
 * sequence, so each of them cuts short the one before. Mission's signals switch the collider, and
 * a change of sorting order is passed on to the child pictures through OnChangeLayer.
 */
#include "minigames/newer/frame/Item.h"

#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/tween/Tweens.h"
#include "minigames/newer/frame/AudioController.h"
#include "minigames/newer/frame/Mission.h"

namespace Gameplay::Mission {

namespace {

constexpr Vec3 kTopOfColumn{-5, 8, 0};
constexpr float kFlightHeight = 5;
constexpr std::array kShakeAngles{20.0F, -10.0F, 0.0F};

}  // namespace

void Item::WhenStarted() {
  Mission::Instance->OnStarItemtAnim.Subscribe(this, &Item::DisableCollider);
  Mission::Instance->OnEndItemsAnim.Subscribe(this, &Item::EnableCollider);
}

void Item::Show(Vec2 position, float time) {
  const bool isVertical = Mission::Instance->TItemPosition() == TypeItemPosition::Vertical;
  // Only y is animated below, so x must be right from the start. A horizontal slot at (3, 3)
  // starts from (3, 8).
  Owner().SetLocalPosition(isVertical ? kTopOfColumn
                                      : Vec3(position.x, position.y + kFlightHeight, 0));
  for (const Ref<SpriteRenderer>& picture : Owner().FindAllInChildren<SpriteRenderer>()) {
    picture->SetColor(Color::White());
  }
  SetOrder(kRestingOrder);
  RestartSequence().Append(Tweens::LocalMoveY(Owner(), position.y, time).Eased(Ease::OutBack));
}

void Item::Remove(float time) {
  Owner().SetLocalScale(Scale);
  // A reward may have moved the children elsewhere, so they are put back first and fly off with
  // the item.
  for (std::size_t index = 0; index < _childItems.size(); ++index) {
    PlaceChild(index);
  }
  const float height = Owner().Position().y + kFlightHeight;
  RestartSequence().Append(Tweens::LocalMoveY(Owner(), height, time).Eased(Ease::OutBack));
}

void Item::SetChild(GameObject& child) {
  _childItems.emplace_back(child);
  PlaceChild(_childItems.size() - 1);
}

void Item::PlaceChild(std::size_t index) {
  GameObject& child = *_childItems.at(index);
  // The parent comes first, because the local values that follow are relative to it. There are two
  // child positions, so at() throws for a third child.
  child.SetParent(Owner());
  child.SetLocalScale(1);
  child.SetLocalAngle(0);
  child.SetLocalPosition(Vec3(_childPosition.at(index), 0));
}

SpriteRenderer& Item::ChildSprite(int index) const {
  return *_childItems.at(index)->Find<SpriteRenderer>();
}

void Item::WrongAnim(std::function<void()> onEndWrong) {
  AudioController::Instance->PlayWrong();
  Mission::Instance->OnWrong.Emit();
  const Sequence shake = RestartSequence();
  for (const float angle : kShakeAngles) {
    // The time is split evenly: 0.6 seconds over three angles gives 0.2 each. The last angle is 0,
    // which leaves the item upright.
    shake.Append(Tweens::Rotate(Owner(), {0, 0, angle}, _timeWrong / kShakeAngles.size()));
  }
  if (onEndWrong) {
    shake.AppendCallback(std::move(onEndWrong));
  }
}

void Item::EnableCollider() {
  ItemCollider->SetEnabled(true);
}

void Item::DisableCollider() {
  ItemCollider->SetEnabled(false);
}

void Item::SetOrder(int order) {
  ItemSprite->SetSortingOrder(order);
  OnChangeLayer.Emit(order);
}

// Stops only the sequence kept here; Dragging has a separate one of its own.
Sequence Item::RestartSequence() {
  _seq.Kill();
  _seq = Sequence(this);
  return _seq;
}

}  // namespace Gameplay::Mission
