#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsMaterial.h"

namespace engine {

/// A collider's shape in its object's space.
struct Outline {
  enum class Kind : std::uint8_t { Circle, Polygon, Edge };

  Kind kind = Kind::Polygon;
  std::vector<Vec2> points;  ///< A circle has one, its centre.
  float radius = 0;
};

/// A shape that is solid, or a trigger that only notices. It belongs to the nearest `RigidBody` on
/// or above its object, and stands still without one. Two colliders meet only when at least one has
/// a body; the components on each one's own object hear of it, enabled or not.
class Collider : public Component {
 public:
  /// `trigger`, `material` and `meets`.
  static void Describe(Schema<Collider>& schema);

  bool HasTag(std::string_view tag) const { return Owner().HasTag(tag); }

  bool IsTrigger() const { return _trigger; }
  void SetTrigger(bool trigger);

  const Ref<PhysicsMaterial>& GetMaterial() const { return _material; }
  void SetMaterial(Ref<PhysicsMaterial> material);

  /// False when either keeps to a list of tags that lacks the other's.
  bool CanMeet(const Collider& other) const { return Admits(other) && other.Admits(*this); }

  /// Never true for an edge, or while the collider is switched off.
  bool Contains(Vec2 worldPoint) const;

  virtual Outline LocalOutline() const = 0;

 protected:
  void WhenEnabled() override;
  void WhenDisabled() override;
  void WhenDestroyed() override;

  /// Has the shape rebuilt before the next step.
  void Changed() { ++_revision; }

 private:
  friend class Contacts;
  friend class SimulatedCollider;

  bool Admits(const Collider& other) const;

  bool _trigger = false;
  Ref<PhysicsMaterial> _material;
  std::vector<std::string> _meets;
  std::uint32_t _revision = 0;
  std::uint64_t _serial = 0;  ///< New each time it is switched on; 0 while it is off.
};

/// Two solid colliders that touch, as one of them sees it.
struct Collision {
  Collider& own;
  Collider& other;
};

}  // namespace engine
