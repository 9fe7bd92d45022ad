/*
 * Runs the exit of an item: Destroy locks its dragging, plays the effect that the flags choose,
 * and starts the animations that follow. The effects are tweens that lead through ScaleDown, whose
 * timer ends in DestroyObj. The object is not deleted there but moved away, and one with a sprite
 * gets back the colour and scale that WhenAwake stored. Destroy2 is a separate way out that does
 * not reach DestroyObj and leaves the item under _transform.
 */
#include "minigames/older/items/DestroyItem.h"

#include "engine/content/AddressParts.h"
#include "engine/content/CallByName.h"
#include "engine/content/Schema.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/tween/Tweens.h"
#include "minigames/older/characters/OnAnimationItem.h"
#include "minigames/older/items/AnimationItem.h"
#include "minigames/older/items/Dragging.h"
#include "minigames/older/items/FlatPlace.h"
#include "minigames/older/items/OutAnimation.h"

namespace {

constexpr Vec3 kShrinkBy(0.2F, 0.2F, 0);
constexpr Vec3 kGrowBy(0.1F, 0.1F, 0);
constexpr float kGrowDelay = 0.2F;
constexpr float kJumpHeight = 3;
constexpr Vec3 kParkingPlace(0, 100, 0);

constexpr Vec3 kHopTop(0, 2, 0);
constexpr Vec3 kHopEnd(0, -0.2F, 0);
constexpr float kHopSeconds = 0.5F;

constexpr float kAppearDelay = 3;
constexpr float kAppearInterval = 1;
constexpr float kAppearSeconds = 1.5F;
constexpr int kAppearOrder = 5;

}  // namespace

void DestroyItem::Describe(Schema<DestroyItem>& schema) {
  schema.Field("_destroyTime", &DestroyItem::_destroyTime);
  schema.Field("_timeWait", &DestroyItem::_timeWait);
  schema.Field("_timeWaitDestroy", &DestroyItem::_timeWaitDestroy);
  schema.Field("_destroyWait", &DestroyItem::_destroyWait);
  schema.Field("_spriteRenderer", &DestroyItem::_spriteRenderer);
  schema.Field("_transform", &DestroyItem::_transform);
  schema.Field("_transformUp", &DestroyItem::_transformUp);
  schema.Field("_vector3", &DestroyItem::_vector3);
  schema.Field("_outAnimations", &DestroyItem::_outAnimations);
  schema.Field("_skeletonAnimations", &DestroyItem::_skeletonAnimations);
  schema.Field("_onAnimationItem", &DestroyItem::_onAnimationItem);
  schema.Field("_chilldren", &DestroyItem::_chilldren);
  schema.Field("_jumbItem", &DestroyItem::_jumbItem);
  schema.Field("_appear", &DestroyItem::_appear);
  schema.Field("_littelAndTransparent", &DestroyItem::_littelAndTransparent);
  schema.Field("_offTransparency", &DestroyItem::_offTransparency);
  schema.Field("_upAndWaite", &DestroyItem::_upAndWaite);
  schema.Action("Destroy", &DestroyItem::Destroy);
  schema.Action("DestroyWait", &DestroyItem::DestroyWait);
  schema.Action("Destroy2", &DestroyItem::Destroy2);
  schema.Action("ScaleDown", &DestroyItem::ScaleDown);
  schema.Action("GoTo", &DestroyItem::GoTo);
  schema.Action("GoToAndColor", &DestroyItem::GoToAndColor);
  schema.Action("DestroyObj", &DestroyItem::DestroyObj);
}

void DestroyItem::WhenAwake() {
  _dragging = Owner().Find<Dragging>();
  _scale = Owner().LocalScale();
  if (_spriteRenderer) {
    _transparency = _spriteRenderer->GetColor();
  }
}

void DestroyItem::Destroy() {
  SwitchColliderOff();
  // A child with the same picture goes through Destroy as well, and so may pass it on to a child
  // of its own.
  RemoveMatchingChild();
  if (_dragging) {
    // Otherwise the item could go on following the finger, or fly back, against the tweens of the
    // effect.
    _dragging->Tap = false;
    _dragging->AnimationStart = false;
  }
  PlayEffects();
  for (const Ref<OutAnimation>& out : _outAnimations) {
    out->SetEnabled(true);
  }
  if (_onAnimationItem) {
    _onAnimationItem->Enable(PictureName());
  }
  if (!_skeletonAnimations.empty()) {
    StartAppear();
  }
}

void DestroyItem::DestroyWait() {
  // The name has to match an action in Describe, as does "DestroyObj" in ScaleDown.
  CallLater(*this, "Destroy", _destroyWait);
}

void DestroyItem::Destroy2() {
  SwitchColliderOff();
  // The moves below are local, so the new parent has to be set first. The hop takes 1 second and
  // ends just below the origin of _transform.
  Owner().SetParent(_transform);
  Sequence(this)
      .Append(Tweens::LocalMove(Owner(), kHopTop, kHopSeconds))
      .Append(Tweens::LocalMove(Owner(), kHopEnd, kHopSeconds))
      .Join(Tweens::Scale(Owner(), 0.0F, kHopSeconds));
}

std::string DestroyItem::PictureName() const {
  return std::string(engine::AddressParts(_spriteRenderer->GetSprite()->Address()).Name());
}

void DestroyItem::SwitchColliderOff() {
  if (const Ref<Collider> collider = Owner().Find<Collider>()) {
    collider->SetEnabled(false);
  }
}

void DestroyItem::RemoveMatchingChild() {
  const Ref<DestroyItem> child = _chilldren ? _chilldren->Find<DestroyItem>() : nullptr;
  if (child && child->PictureName() == PictureName()) {
    child->Destroy();
  }
}

// The three flags are tested one by one, and more than one may be set; the plain fade and shrink
// is for an item with none of them.
void DestroyItem::PlayEffects() {
  GameObject& item = Owner();
  // Shrinks a little on the way to _transformUp, say from scale 1 to 0.8, and only then fades and
  // goes on to _transform.
  if (_littelAndTransparent) {
    Tweens::Scale(item, item.LocalScale() - kShrinkBy, _destroyTime)
        .OwnedBy(this)
        .OnComplete([this] { ScaleDown(); });
    Tweens::Move(item, _transformUp->Position(), _destroyTime).OwnedBy(this).OnComplete([this] {
      GoToAndColor();
    });
  }
  // Goes to 3 units above _transform while fading and shrinking. GoTo then brings it down, if
  // DestroyObj has not come first.
  if (_jumbItem) {
    FadeOut();
    ScaleDown();
    Tweens::Move(item, FlatPlace(*_transform, kJumpHeight), _destroyTime)
        .OwnedBy(this)
        .OnComplete([this] { GoTo(); });
  }
  // GoTo starts now with its own wait, so the item can travel while it grows. The shrinking waits
  // for the growth to end, 0.2 seconds plus _destroyTime.
  if (_upAndWaite) {
    Tweens::Scale(item, item.LocalScale() + kGrowBy, _destroyTime)
        .Delayed(kGrowDelay)
        .OwnedBy(this)
        .OnComplete([this] { ScaleDown(); });
    GoTo();
  }
  if (_littelAndTransparent || _jumbItem || _upAndWaite) {
    return;
  }
  if (!_offTransparency) {
    FadeOut();
  }
  ScaleDown();
  // An item with this tag shrinks where it is.
  if (!item.HasTag("Chaild")) {
    GoTo();
  }
}

void DestroyItem::ScaleDown() {
  Tweens::Scale(Owner(), _vector3, _destroyTime);
  // The wait counts from the start of the shrinking. With _destroyTime 0.5 and _timeWaitDestroy
  // 0.3, the item is gone before it has reached its small size.
  CallLater(*this, "DestroyObj", _timeWaitDestroy);
}

void DestroyItem::GoTo() {
  Tweens::Move(Owner(), FlatPlace(*_transform), _destroyTime).Delayed(_timeWait);
}

void DestroyItem::GoToAndColor() {
  FadeOut();
  Tweens::Move(Owner(), FlatPlace(*_transform), _destroyTime);
}

void DestroyItem::FadeOut() {
  Tweens::Fade(*_spriteRenderer, 0, _destroyTime);
}

void DestroyItem::DestroyObj() {
  if (_dragging) {
    // With Switch off, IsReady leaves the item out of the right moves.
    _dragging->Switch = false;
  }
  SetEnabled(false);
  Tweens::Kill(Owner());  // A move that is still under way would fetch it back.
  Owner().SetPosition(kParkingPlace);
  if (const Ref<AnimationItem> shake = Owner().Find<AnimationItem>()) {
    shake->SetEnabled(false);
  }
  if (_spriteRenderer) {
    _spriteRenderer->SetColor(_transparency);
    Owner().SetLocalScale(_scale);
  }
}

// Destroy does not wait for this routine. Without _appear, the skeletons come on one by one after
// 3 seconds, a little over 1 second apart.
Routine DestroyItem::StartAppear() {
  if (_appear) {
    for (const Ref<SkeletonAnimation>& skeleton : _skeletonAnimations) {
      skeleton->Owner().Find<OnAnimationItem>()->OffRobotAnimation();
    }
    co_return;
  }
  co_await Delay(kAppearDelay);
  for (const Ref<SkeletonAnimation>& skeleton : _skeletonAnimations) {
    skeleton->Owner().SetActive(true);
    skeleton->SetAnimation(0, "appear", false);
    skeleton->Owner().Find<Collider>()->SetEnabled(true);
    co_await Delay(Time::kPhysicsStep);
    skeleton->SetSortingOrder(kAppearOrder);
    skeleton->QueueAnimation(0, "idle", true, kAppearSeconds);
    co_await Delay(kAppearInterval);
  }
}
