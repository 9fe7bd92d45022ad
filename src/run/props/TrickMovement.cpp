/*
 * Moves the object along its parent's path by the distance covered, from `StartTrick` until a
 * collider tagged "EndTrick" ends the ride and `OnEnd` is emitted.
 */
#include "run/props/TrickMovement.h"

#include "engine/content/Schema.h"
#include "engine/graphics/Path.h"
#include "engine/physics/Collider.h"

void TrickMovement::Describe(Schema<TrickMovement>& schema) {
  schema.Field("OnEnd", &TrickMovement::OnEnd);
  schema.Field("_showPoint", &TrickMovement::_showPoint);
  schema.Field("_speedScale", &TrickMovement::_speedScale);
  schema.Field("_showTrick", &TrickMovement::_showTrick);
  schema.Action("StartTrick", &TrickMovement::StartTrick);
}

void TrickMovement::StartTrick(float speed) {
  _speed = speed;
  _isPlay = true;
}

void TrickMovement::WhenStarted() {
  _pathFollower = Owner().Parent()->Find<Path>();
}

void TrickMovement::EachFrame() {
  if (!_isPlay) {
    return;
  }
  // Half a turn about the diagonal between x and z swaps these two axes and flips y.
  const Quat halfTurn(0, Normalized(Vec3(1, 0, 1)));
  _distanse += _speed * _speedScale * Time::Delta();
  Owner().SetPosition(_pathFollower->PointAt(_distanse));
  Owner().SetRotation(_pathFollower->RotationAt(_distanse) * halfTurn);
}

void TrickMovement::WhenTriggerEntered(Collider& other) {
  if (other.HasTag("EndTrick")) {
    // With the collider off, a further end marker cannot emit `OnEnd` again.
    Owner().Find<Collider>()->SetEnabled(false);
    _isPlay = false;
    OnEnd.Emit();
  }
}
