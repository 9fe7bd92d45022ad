/*
 * Shakes an item with its dragging locked, then unlocks it and, unless the game is played by
 * tapping, sends it back to its resting place. Wrong starts the shake, and Disable, called from
 * within it, does the unlocking.
 */
#include "minigames/older/items/AnimationItem.h"

#include "engine/content/Schema.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "minigames/older/items/Dragging.h"
#include "minigames/older/items/IMiniGameRules.h"

void AnimationItem::Describe(Schema<AnimationItem>& schema) {
  schema.Field("_turnRight", &AnimationItem::_turnRight);
  schema.Field("_turnLeft", &AnimationItem::_turnLeft);
  schema.Field("startPosition", &AnimationItem::startPosition);
  schema.Action("Wrong", &AnimationItem::Wrong);
  schema.Action("StartRotation", &AnimationItem::StartRotation);
}

void AnimationItem::WhenAwake() {
  _dragging = Owner().Find<Dragging>();
}

void AnimationItem::WhenStarted() {
  isClickGame = Owner().FindInParents<IMiniGameRules>()->IsPlayedByTapping();
}

void AnimationItem::Wrong() {
  // A second call during a shake starts again from the resting angles.
  _seq.Kill();
  Owner().SetEulerAngles(startPosition);
  if (_dragging) {
    _dragging->AnimationStart = false;
    _dragging->SetEnabled(false);
  }
  AllServices::Single<MissionSounds>()->PlayWrong();
  // Disable runs after two turns, at 0.4 seconds, so the item can fly back while it is still
  // straightening.
  _seq = Sequence(this)
             .Append(Tweens::Rotate(Owner(), _turnRight, _timeVibro))
             .Append(Tweens::Rotate(Owner(), _turnLeft, _timeVibro))
             .AppendCallback([this] { Disable(); })
             .Append(Tweens::Rotate(Owner(), startPosition, _timeVibro));
}

void AnimationItem::StartRotation(float z) {
  Tweens::Rotate(Owner(), {0, 0, z}, _timeVibro);
}

void AnimationItem::Disable() {
  if (_dragging && _dragging->IsPlaced()) {
    return;  // A magnet has caught it meanwhile.
  }
  Owner().Find<Collider>()->SetEnabled(true);
  if (!_dragging) {
    return;
  }
  // BackPoint returns early while this is false, and it may switch the collider off again, so it
  // has to come after both.
  _dragging->AnimationStart = true;
  if (!isClickGame) {
    _dragging->BackPoint();
  }
  _dragging->SetEnabled(true);
}
