#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Vectors.h"

namespace engine {

/// Where a `GameObject` is: its place within its parent and, from that, in the world. Angles are
/// anticlockwise degrees. A setter that takes a `Vec2` leaves z as it is.
class Transform : public Object {
 public:
  Vec3 LocalPosition() const { return _position; }
  void SetLocalPosition(Vec3 position);
  void SetLocalPosition(Vec2 position) { SetLocalPosition(Vec3(position, _position.z)); }

  Vec3 Position() const { return LocalToWorld().origin; }
  void SetPosition(Vec3 position);
  void SetPosition(Vec2 position) { SetPosition(Vec3(position, Position().z)); }

  Quat LocalRotation() const { return _rotation; }
  void SetLocalRotation(const Quat& rotation);
  Quat Rotation() const;
  void SetRotation(const Quat& rotation);

  /// Each in 0 to 360.
  Vec3 LocalEulerAngles() const { return ToEuler(_rotation); }
  void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  Vec3 EulerAngles() const { return ToEuler(Rotation()); }
  void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

  /// The turn about z alone, in -180 to 180.
  float LocalAngle() const;
  void SetLocalAngle(float degrees) { SetLocalEulerAngles({0, 0, degrees}); }
  float Angle() const;
  void SetAngle(float degrees) { SetEulerAngles({0, 0, degrees}); }

  Vec3 LocalScale() const { return _scale; }
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

  /// The product of the scales of the object and all above it.
  Vec3 WorldScale() const;

  const Affine& LocalToWorld() const;
  Vec3 ToWorld(Vec3 localPoint) const { return LocalToWorld().Point(localPoint); }
  Vec2 ToWorld(Vec2 localPoint) const { return LocalToWorld().Point(localPoint); }
  Vec3 ToLocal(Vec3 worldPoint) const { return LocalToWorld().Inverse().Point(worldPoint); }
  Vec2 ToLocal(Vec2 worldPoint) const { return LocalToWorld().Inverse().Point(worldPoint); }

  /// Differs from its last reading whenever the place in the world may have changed since.
  std::uint32_t Revision() const;

 protected:
  Transform() = default;

 private:
  friend class GameObject;

  void Invalidate();

  Transform* _parent = nullptr;
  std::vector<Transform*> _children;
  Vec3 _position;
  Quat _rotation;
  Vec3 _scale{1, 1, 1};
  mutable Affine _localToWorld;
  mutable std::uint32_t _revision = 0;
  mutable bool _stale = true;
};

}  // namespace engine
