/*
 * Carries an item from press to placement. Pointer events record where the finger is, EachFrame
 * moves the item, and the trigger handlers note in _go and _wrong what it touches. It ends in
 * Right, at a touch or on release depending on _tapUp, or else in BackPoint, which flies it home.
 * Switch and AnimationStart gate these steps, and AnimationItem and DestroyItem clear
 * AnimationStart to keep the item from being dragged.
 */
#include "minigames/older/items/Dragging.h"

#include <algorithm>

#include "engine/content/Schema.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "minigames/older/items/ItemSoundController.h"

namespace {

constexpr float kOvershoot = 0.5F;
constexpr float kSnapDistance = 0.25F;
constexpr float kPulseScale = 1.01F;
constexpr float kPulseSeconds = 0.1F;
/// From farther away than this an item flies back without touching anything.
constexpr float kNearRest = 1;

constexpr float kSnapSeconds = 0.5F;
constexpr float kSettleScale = 0.95F;
constexpr float kSettleSeconds = 0.2F;
constexpr int kSettledOrder = 5;

Vec2 WorldPointOf(const PointerEvent& event) {
  return Camera::Main()->ScreenToWorld(event.position);
}

}  // namespace

Tween DropIntoView(GameObject& object, float seconds, float distance) {
  // From y 6 with distance 4, the object falls to 1.5 and comes back up to 2.
  const Vec3 rest(object.LocalPosition().x, object.LocalPosition().y - distance, 0);
  return Sequence(object)
      .Append(Tweens::LocalMove(object, rest - Vec3(0, kOvershoot, 0), seconds))
      .Append(Tweens::LocalMove(object, rest, seconds));
}

void Dragging::Describe(Schema<Dragging>& schema) {
  schema.Field("MagnitPoint", &Dragging::MagnitPoint);
  schema.Field("StartLocalPosition", &Dragging::StartLocalPosition);
  schema.Field("AnimationStart", &Dragging::AnimationStart);
  schema.Field("Switch", &Dragging::Switch);
  schema.Field("Target", &Dragging::Target);
  schema.Field("OnRight", &Dragging::OnRight);
  schema.Field("OnFall", &Dragging::OnFall);
  schema.Field("_tapUp", &Dragging::_tapUp);
  schema.Field("_itemSoundController", &Dragging::_itemSoundController);
  schema.Action("Right", &Dragging::Right);
  schema.Action("BackPoint", &Dragging::BackPoint);
  schema.Action("SetStartLayer", &Dragging::SetStartLayer);
  schema.Action("GetPosition", &Dragging::GetPosition);
  schema.Action("MoveToPosition", &Dragging::MoveToPosition);
}

void Dragging::WhenAwake() {
  _missionSounds = AllServices::Single<MissionSounds>();
  _scale = Owner().LocalScale();
  _collider2D = Owner().Find<Collider>();
  _layers = ItemLayers(Owner());
}

void Dragging::ShowItem(float time, float positionY) {
  _seq = DropIntoView(Owner(), time, positionY);
}

void Dragging::OnPointerDown(const PointerEvent& event) {
  _seq.Kill();
  Tap = true;
  // A second press while the item is held keeps the first grab point.
  if (_click) {
    return;
  }
  _click = true;
  _sequence.Kill();
  _clickPosition = WorldPointOf(event);
  _pointerPosition = _clickPosition;
  // A flight back that was killed above does not reach its last callbacks, so the layers were not
  // lowered and Switch was left off. Restoring first keeps the raises from adding up, and Switch
  // is set again below.
  SetStartLayer();
  _layers.Raise();
  _missionSounds->PlayGrab();
  DownAnim();
  Switch = true;
}

void Dragging::OnDrag(const PointerEvent& event) {
  _pointerPosition = WorldPointOf(event);
  Tap = true;
}

void Dragging::OnPointerUp(const PointerEvent& /*event*/) {
  _click = false;
  _pointUp = true;
  PointerUp();
}

void Dragging::EachFrame() {
  if (_pointUp) {
    _layers.Repair();
    _pointUp = false;
  }
  if (Switch && AnimationStart && _click && Tap && Owner().HasTag("Item")) {
    // Moves by the finger's offset, so the item is not centred on the finger: resting at (2, 1),
    // pressed at (2.5, 1) and dragged to (4, 3), it goes to (3.5, 3).
    Owner().SetLocalPosition(StartLocalPosition + Vec3(_pointerPosition - _clickPosition, 0));
    Tap = false;
  }
}

void Dragging::WhenTriggerEntered(Collider& other) {
  if (!Switch || !IsTarget(other)) {
    return;
  }
  if (_tapUp) {
    _go = true;
  } else {
    Right();
  }
}

// Leaving any collider forgets all contacts, so those that last are noted again here.
void Dragging::WhenTriggerStayed(Collider& other) {
  // The magnet needs no release, but it is tested only while some collider is touched, and the
  // distance test does not care which.
  if (_tapUp && IsCaughtByMagnet(other)) {
    Right();
  }
  if (Switch) {
    _go = _go || IsTarget(other);
    _wrong = _wrong || !IsTarget(other);
  }
}

void Dragging::WhenTriggerExited(Collider& /*other*/) {
  _wrong = false;
  _go = false;
}

bool Dragging::IsTarget(const Collider& collider) const {
  return std::ranges::any_of(Target,
                             [&](const Ref<Collider>& target) { return target == &collider; });
}

bool Dragging::IsCaughtByMagnet(const Collider& touched) const {
  if (Target.size() > 1 && Target[1] == &touched && touched.HasTag("Magnet")) {
    return true;
  }
  return MagnitPoint && MagnitPoint->IsActive() &&
         glm::distance(MagnitPoint->Position(), Owner().Position()) <= kSnapDistance;
}

void Dragging::Right() {
  if (_onRight) {
    return;
  }
  _onRight = true;
  _seq.Kill();
  _sequence.Kill();
  _click = false;
  _collider2D->SetEnabled(false);
  SetEnabled(false);
  // _onRight is already set, so handlers see IsPlaced as true, and a call back into Right does
  // nothing.
  OnRight.Emit();
  PlayPutSound(_itemSoundController);
  Switch = false;
}

void Dragging::PointerUp() {
  // The target wins over anything else that is touched at the same time.
  if (_tapUp && _go) {
    Right();
    return;
  }
  _missionSounds->PlayRelease();
  // OnFall comes before BackPoint, so a handler that clears AnimationStart, as
  // AnimationItem::Wrong does, puts off the flight home.
  if (_wrong) {
    OnFall.Emit();
  }
  BackPoint();
}

void Dragging::BackPoint() {
  // Switch is off during a flight, so a second call does not start another.
  if (!Switch || !AnimationStart) {
    return;
  }
  if (glm::distance(Owner().LocalPosition(), StartLocalPosition) > kNearRest) {
    Log::Info("{}", glm::distance(Owner().Position(), StartLocalPosition));
    _collider2D->SetEnabled(false);
  }
  Switch = false;
  // The flight ends at depth 0, so StartLocalPosition needs a z close to 0 for IsReady to find the
  // item at rest.
  _sequence = Sequence(this)
                  .Append(Tweens::LocalMove(Owner(), Vec3(Vec2(StartLocalPosition), 0), _return))
                  .AppendCallback([this] { EnableBox(); })
                  .AppendCallback([this] { EnableSwitch(); });
}

void Dragging::EnableBox() {
  _collider2D->SetEnabled(true);
}

void Dragging::EnableSwitch() {
  Switch = true;
  _layers.Lower();
}

void Dragging::DownAnim() {
  // An earlier pulse may have been killed halfway.
  Owner().SetLocalScale(_scale);
  _sequence = Sequence(this)
                  .Append(Tweens::Scale(Owner(), _scale * kPulseScale, kPulseSeconds))
                  .Append(Tweens::Scale(Owner(), _scale, kPulseSeconds));
}

void Dragging::MoveToPosition(const Ref<GameObject>& obj) {
  _collider2D->SetEnabled(false);
  const Vec3 scale = Owner().LocalScale();
  const Sequence move = Sequence(this)
                            .Append(Tweens::Move(Owner(), MagnitPoint->Position(), kSnapSeconds))
                            .Append(Tweens::Scale(Owner(), scale.x * kSettleScale, kSettleSeconds))
                            .Append(Tweens::Scale(Owner(), scale, kSettleSeconds));
  if (!obj) {
    return;
  }
  // obj is a reference that may be gone when this runs, about 0.9 seconds on, so the callback
  // keeps its own copy.
  move.AppendCallback([this, obj] {
    if (const Ref<SpriteRenderer> sprite = Owner().Find<SpriteRenderer>()) {
      sprite->SetSortingOrder(kSettledOrder);
    }
    Owner().SetActive(false);
    obj->SetActive(true);
  });
}
