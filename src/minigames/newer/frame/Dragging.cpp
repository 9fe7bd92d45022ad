#include "minigames/newer/frame/Dragging.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "minigames/newer/frame/AudioController.h"
#include "minigames/newer/frame/Mission.h"

namespace Gameplay::Mission {

namespace {

constexpr int kHeldOrder = 9;
constexpr int kReleasedOrder = 8;
constexpr float kPulseDepth = 0.02F;
constexpr float kPulseTime = 0.1F;

}  // namespace

void Dragging::OnPointerDown(const PointerEvent& event) {
  // A second finger would make the place where the item is held its home.
  if (_tItemMovement == TypeItemMovement::Drag) {
    return;
  }
  SetOrder(kHeldOrder);
  _startPosition = Owner().LocalPosition();
  _clickPosition = Camera::Main()->ScreenToWorld(event.position);
  click();
}

void Dragging::click() {
  AudioController::Instance->PlayClick();
  Owner().SetLocalScale(Scale);
  _seq.Kill();
  _seq = Sequence(this);
  _seq.Append(Tweens::Scale(Owner(), Scale - kPulseDepth, kPulseTime));
  _seq.Append(Tweens::Scale(Owner(), Scale, kPulseTime));
}

void Dragging::OnDrag(const PointerEvent& event) {
  if (_tItemMovement == TypeItemMovement::InTarget) {
    return;
  }
  _tItemMovement = TypeItemMovement::Drag;
  const Vec2 travelled = Camera::Main()->ScreenToWorld(event.position) - _clickPosition;
  Owner().SetLocalPosition(Vec2(_startPosition) + travelled);
}

void Dragging::OnPointerUp(const PointerEvent& /*event*/) {
  if (_tItemMovement == TypeItemMovement::Drag) {
    Drop();
  } else if (ItemSprite->SortingOrder() > kRestingOrder) {
    // A lower order is the reward's doing: it has put the item inside something while the finger
    // was still down.
    SetOrder(kRestingOrder);
  }
}

void Dragging::Drop() {
  if (_tItemMovement != TypeItemMovement::Drag) {
    return;
  }
  SetOrder(kReleasedOrder);
  DisableCollider();
  if (TItemStatus == TypeItemStatus::IsTarget) {
    _tItemMovement = TypeItemMovement::InTarget;
    // The pulse must not go on setting the scale under another parent.
    _seq.Complete();
    Mission::Instance->Right(*ItemSprite, ItemId);
    return;
  }
  _tItemMovement = TypeItemMovement::Back;
  if (TItemStatus == TypeItemStatus::IsNotTarget) {
    WrongAnim([this] { BackAnim(); });
  } else {
    BackAnim();
  }
}

void Dragging::BackAnim() {
  _seq = Sequence(this);
  _seq.Append(Tweens::LocalMove(Owner(), _startPosition, _timeReturn));
  _seq.AppendCallback([this] { ReturnItemState(); });
}

void Dragging::ReturnItemState() {
  _tItemMovement = TypeItemMovement::Stationary;
  SetOrder(kRestingOrder);
  EnableCollider();
}

}  // namespace Gameplay::Mission
