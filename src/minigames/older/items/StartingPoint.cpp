/*
 * Builds the tween sequences that carry an item or character to FinishPoint. The public moves
 * differ only in what they prepare and add; they share GoTo, which appends the travel, the sock's
 * dip, the arrival sound and the swap for ItemEnable. Most steps last _return seconds, so that
 * field sets the pace of the whole move. The slow spin is separate: GoToRotate sets _play, and
 * EachFrame turns the object from then on.
 */
#include "minigames/older/items/StartingPoint.h"

#include "engine/content/CallByName.h"
#include "engine/content/Schema.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/tween/Tweens.h"
#include "minigames/older/characters/MissionAnim.h"
#include "minigames/older/items/AnimationBubble.h"
#include "minigames/older/items/Dragging.h"
#include "minigames/older/items/FlatPlace.h"
#include "minigames/older/items/ItemSoundController.h"

namespace {

constexpr float kHopHeight = 1;
constexpr float kDip = 0.2F;
constexpr Vec3 kTurn(0, 0, -75);
constexpr float kTurnedLayerDelay = 0.1F;
constexpr float kSpinDelay = 1;
constexpr float kSpinDegreesPerSecond = 10;

}  // namespace

void StartingPoint::Describe(Schema<StartingPoint>& schema) {
  schema.Field("ItemEnable", &StartingPoint::ItemEnable);
  schema.Field("FinishPoint", &StartingPoint::FinishPoint);
  schema.Field("_bubble", &StartingPoint::_bubble);
  schema.Field("_startPoint", &StartingPoint::_startPoint);
  schema.Field("_sock", &StartingPoint::_sock);
  schema.Field("_return", &StartingPoint::_return);
  schema.Field("_disableObject", &StartingPoint::_disableObject);
  schema.Field("_origScale", &StartingPoint::_origScale);
  schema.Field("_rotation", &StartingPoint::_rotation);
  schema.Field("_jumpItem", &StartingPoint::_jumpItem);
  schema.Field("_box", &StartingPoint::_box);
  schema.Field("_itemSoundController", &StartingPoint::_itemSoundController);
  schema.Action("GoToHouse", &StartingPoint::GoToHouse);
  schema.Action("InvokeGoHouse", &StartingPoint::InvokeGoHouse);
  schema.Action("GoToPositionCake", &StartingPoint::GoToPositionCake);
  schema.Action("GoToCart", &StartingPoint::GoToCart);
  schema.Action("GoToPosition", &StartingPoint::GoToPosition);
  schema.Action("GoToRotate", &StartingPoint::GoToRotate);
  schema.Action("EnabeItem", &StartingPoint::EnabeItem);
}

void StartingPoint::GoToHouse() {
  TakeFromFinger();
  // This tween is not part of the sequence, so the object regains its size while it turns or
  // travels. An object whose x scale is already 1 is left alone.
  if (Owner().LocalScale().x != 1) {
    Tweens::Scale(Owner(), _origScale, _return);
  }
  if (Owner().Find<MissionAnim>()) {
    // An object with a MissionAnim must also carry a SkeletonAnimation, because the result is used
    // without a check.
    Owner().Find<SkeletonAnimation>()->SetAnimation(0, "idle", true);
  }
  const Sequence sequence(this);
  if (_rotation) {
    sequence.Append(Tweens::Rotate(Owner(), kTurn, _return));
  }
  GoTo(sequence);
  // Appended after GoTo, so the fade begins once the travel and any dip of the sock are over.
  if (_disableObject) {
    sequence.Append(Tweens::Fade(*_disableObject, 0, _return));
  }
}

void StartingPoint::InvokeGoHouse(float time) {
  Owner().SetActive(true);
  CallLater(*this, "GoToHouse", time);
}

void StartingPoint::GoToPositionCake() {
  const Sequence sequence(this);
  GoTo(sequence);
  // Needs _bubble to be set and to carry an AnimationBubble; neither is checked when the callback
  // runs.
  sequence.InsertCallback(_return, [this] { _bubble->Find<AnimationBubble>()->StartCor(); });
}

void StartingPoint::GoToCart() {
  TakeFromFinger();
  const Sequence sequence(this);
  // Only x and y come from _startPoint; the local z becomes 0. This leg is appended before GoTo
  // adds the way to FinishPoint.
  sequence.Append(Tweens::LocalMove(Owner(), Vec3(Vec2(_startPoint->LocalPosition()), 0), _return));
  SendBackwards();
  GoTo(sequence);
}

void StartingPoint::GoToPosition() {
  TakeFromFinger();
  SendBackwards();
  GoTo(Sequence(this));
}

Routine StartingPoint::GoToRotate() {
  co_await DelayRealtime(kSpinDelay);
  // Nothing sets this back to false, so the spin goes on for as long as the component gets its
  // frames.
  _play = true;
}

void StartingPoint::EnabeItem() {
  ItemEnable->SetActive(true);
  Owner().SetActive(false);
}

void StartingPoint::EachFrame() {
  if (_play) {
    // Scaled by the frame time to keep the speed independent of the frame rate: a frame of 0.05 s
    // adds half a degree.
    Owner().SetLocalAngle(Owner().LocalAngle() + (kSpinDegreesPerSecond * Time::Delta()));
  }
}

void StartingPoint::GoTo(const Sequence& sequence) {
  if (const Ref<BoxCollider> box = Owner().Find<BoxCollider>(); box && !_box) {
    box->SetEnabled(false);
  }
  if (_jumpItem && !Owner().Find<MissionAnim>()) {
    // The hop is a move of its own to the raised place, and the move below then brings the object
    // down. With _return at 0.5, the two take a second together.
    sequence.Append(Tweens::Move(Owner(), FlatPlace(*FinishPoint, kHopHeight), _return));
    sequence.InsertCallback(_return + (_rotation ? kTurnedLayerDelay : 0),
                            [this] { RestoreLayers(); });
  } else {
    RestoreLayers();
  }
  sequence.Append(Tweens::Move(Owner(), FlatPlace(*FinishPoint), _return));
  if (_sock) {
    // By an offset, so that the dips of two items in quick succession leave it where it was.
    sequence.Append(Tweens::MoveBy(*_sock, {0, -kDip, 0}, _return));
    sequence.Append(Tweens::MoveBy(*_sock, {0, kDip, 0}, _return));
  }
  sequence.InsertCallback(_return, [this] { PlayArrival(); });
  if (ItemEnable) {
    // With _return at 0.5 the swap comes at 1 s, which is when a hop that opens the sequence has
    // landed. EnabeItem also switches this object off.
    sequence.InsertCallback(2 * _return, [this] { EnabeItem(); });
  }
}

void StartingPoint::TakeFromFinger() {
  if (const Ref<Dragging> dragging = Owner().Find<Dragging>()) {
    dragging->AnimationStart = false;
  }
}

void StartingPoint::SendBackwards() {
  if (const Ref<SpriteRenderer> sprite = Owner().Find<SpriteRenderer>()) {
    // Relative to the present order, so repeated calls add up: 5 becomes 4, then 3.
    sprite->SetSortingOrder(sprite->SortingOrder() - 1);
  }
}

void StartingPoint::RestoreLayers() {
  if (const Ref<Dragging> dragging = Owner().Find<Dragging>()) {
    dragging->SetStartLayer();
  }
}

void StartingPoint::PlayArrival() const {
  if (_itemSoundController) {
    _itemSoundController->PlayPut();
  } else {
    AllServices::Single<MissionSounds>()->PlayAppear();
  }
}
