/*
 * Holds what colliders share: content fields, the test for a point, and their place in the
 * Simulation. Switching one on adds it there and stores the serial it is given; switching it off
 * removes it and clears the serial. Setters call Changed so that the shape is rebuilt.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/content/Schema.h"
#include "engine/physics/simulation/Simulation.h"

namespace engine {
namespace {

float Cross(Vec2 a, Vec2 b) {
  return a.x * b.y - a.y * b.x;
}

/// A point inside a convex polygon lies on the same side of all its edges.
bool IsInside(const std::vector<Vec2>& corners, Vec2 point) {
  bool left = false;
  bool right = false;
  for (std::size_t index = 0; index < corners.size(); ++index) {
    const Vec2 edge = corners[(index + 1) % corners.size()] - corners[index];
    const float side = Cross(edge, point - corners[index]);
    left = left || side > 0;
    right = right || side < 0;
  }
  // A point on an edge has side 0 there and sets neither flag, so it still counts as inside. For
  // the unit square, (2, 0.5) sets both flags and is outside; without corners neither is set,
  // which also gives false.
  return left != right;
}

}  // namespace

void Collider::Describe(Schema<Collider>& schema) {
  schema.Field("trigger", &Collider::_trigger);
  schema.Field("material", &Collider::_material);
  schema.Field("meets", &Collider::_meets);
}

void Collider::SetTrigger(bool trigger) {
  _trigger = trigger;
  Changed();
}

void Collider::SetMaterial(Ref<PhysicsMaterial> material) {
  _material = std::move(material);
  Changed();
}

bool Collider::Contains(Vec2 worldPoint) const {
  const Affine& toWorld = Owner().LocalToWorld();
  // A cross product of 0 means that the object is scaled flat, so no inverse leads back to its
  // local space.
  if (!IsActiveAndEnabled() || Cross(toWorld.x, toWorld.y) == 0) {
    return false;
  }
  const Vec2 point = Owner().ToLocal(worldPoint);
  const Outline outline = LocalOutline();
  if (outline.kind == Outline::Kind::Circle) {
    return glm::distance(point, outline.points.front()) <= outline.radius;
  }
  return outline.kind == Outline::Kind::Polygon && IsInside(outline.points, point);
}

void Collider::WhenEnabled() {
  _serial = Simulation::Current().Add(*this);
}

void Collider::WhenDisabled() {
  Simulation::Current().Remove(*this);
  _serial = 0;
}

void Collider::WhenDestroyed() {
  Simulation::Current().EndContactsOf(*this);
}

bool Collider::Admits(const Collider& other) const {
  return _meets.empty() || std::ranges::find(_meets, other.Owner().Tag()) != _meets.end();
}

}  // namespace engine
