/*
 * Keeps a place relative to the parent and works out the world matrix only when it is read.
 * Setters that change something mark this transform and those below it as stale; LocalToWorld
 * rebuilds a stale matrix, parents first, and counts the rebuild. World setters convert to local
 * values and go through the local setters.
 */
#include "engine/core/Transform.h"

#include <glm/ext/quaternion_common.hpp>

#include "engine/core/Maths.h"

namespace engine {

void Transform::SetLocalPosition(Vec3 position) {
  if (std::exchange(_position, position) != position) {
    Invalidate();
  }
}

void Transform::SetPosition(Vec3 position) {
  SetLocalPosition(_parent != nullptr ? _parent->ToLocal(position) : position);
}

void Transform::SetLocalRotation(const Quat& rotation) {
  if (std::exchange(_rotation, rotation) != rotation) {
    Invalidate();
  }
}

Quat Transform::Rotation() const {
  return _parent != nullptr ? _parent->Rotation() * _rotation : _rotation;
}

void Transform::SetRotation(const Quat& rotation) {
  // World rotation is parent times local, so the parent's is undone from the left. The conjugate
  // is the inverse only for unit quaternions.
  SetLocalRotation(_parent != nullptr ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

float Transform::LocalAngle() const {
  // Measured from 0, an Euler angle of 270 becomes -90.
  return DeltaAngle(0, LocalEulerAngles().z);
}

float Transform::Angle() const {
  return DeltaAngle(0, EulerAngles().z);
}

void Transform::SetLocalScale(Vec3 scale) {
  if (std::exchange(_scale, scale) != scale) {
    Invalidate();
  }
}

Vec3 Transform::WorldScale() const {
  return _parent != nullptr ? _parent->WorldScale() * _scale : _scale;
}

const Affine& Transform::LocalToWorld() const {
  if (_stale) {
    const Affine local = Affine::From(_position, _rotation, _scale);
    // Reading the parent refreshes it too, so a fresh transform never has a stale parent, which
    // Invalidate relies on.
    _localToWorld = _parent != nullptr ? _parent->LocalToWorld() * local : local;
    _stale = false;
    ++_revision;
  }
  return _localToWorld;
}

std::uint32_t Transform::Revision() const {
  // Rebuilding first makes pending changes count; several changes between two readings add just
  // one.
  LocalToWorld();
  return _revision;
}

// All below a stale transform are stale, so the walk can stop at one.
void Transform::Invalidate() {
  if (!std::exchange(_stale, true)) {
    for (Transform* child : _children) {
      child->Invalidate();
    }
  }
}

}  // namespace engine
