#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/simulation/Contacts.h"

class b2World;

namespace engine {

class RigidBody;
class SimulatedBody;
class SimulatedCollider;
class SimulatedJoint;
class WheelJoint;

/// Steps the solver for all enabled bodies, colliders and joints. The components are plain values
/// that it reads before a step and writes after it, and hooks run only then, so game code may
/// change anything at any time.
class Simulation : public Object {
 public:
  static Simulation& Current();

  Simulation();
  ~Simulation() override;

  void Add(RigidBody& body);
  void Remove(const RigidBody& body);
  void Add(WheelJoint& joint);
  void Remove(const WheelJoint& joint);
  /// Returns a number that is higher than all before it.
  std::uint64_t Add(Collider& collider);
  void Remove(const Collider& collider);
  void EndContactsOf(const Collider& collider);

  std::vector<Ref<Collider>> CollidersAt(Vec2 worldPoint) const;

 private:
  class Filter;

  void Step();
  void Interpolate();
  void FollowObjects();
  void FitColliders();
  void Show(float fraction);
  void NoteCollisions();
  void NoteOverlaps();
  std::shared_ptr<SimulatedBody> Find(const Ref<RigidBody>& body) const;
  std::shared_ptr<SimulatedBody> BodyFor(const SimulatedCollider& collider) const;

  std::unique_ptr<Filter> _filter;
  std::unique_ptr<b2World> _world;
  std::vector<std::shared_ptr<SimulatedBody>> _bodies;
  std::vector<std::unique_ptr<SimulatedCollider>> _colliders;
  std::vector<std::unique_ptr<SimulatedJoint>> _joints;
  Contacts _contacts;
  std::uint64_t _lastSerial = 0;
  bool _bodiesChanged = false;
};

}  // namespace engine
