/*
 * Runs the solver in step with the game. `Step` takes over what game code did to the objects, fits
 * colliders and joints to their bodies, advances the world, then places the objects and announces
 * contacts. `Interpolate` moves the objects only, to a point between the last two solved places.
 * The solver is told of solid colliders alone; triggers are searched for here, after the step.
 */
#include "engine/physics/simulation/Simulation.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/core/App.h"
#include "engine/physics/simulation/SimulatedBody.h"
#include "engine/physics/simulation/SimulatedCollider.h"
#include "engine/physics/simulation/SimulatedJoint.h"

namespace engine {
namespace {

constexpr float kGravity = -9.81F;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

int DepthOf(const GameObject& object) {
  return object.Parent() ? DepthOf(*object.Parent()) + 1 : 0;
}

/// The parts of one vehicle do not set off each other's triggers.
bool AreJoined(b2Body& a, const b2Body& b) {
  for (const b2JointEdge* edge = a.GetJointList(); edge != nullptr; edge = edge->next) {
    if (edge->other == &b) {
      return true;
    }
  }
  // A body counts as joined to itself, which also keeps a trigger from meeting itself in
  // `NoteOverlaps`.
  return &a == &b;
}

// The comparison of bounds goes first and the exact test of shapes last, as that one costs the
// most.
bool IsTriggerContact(const SimulatedCollider& a, const SimulatedCollider& b) {
  return a.IsNear(b) && (a.Source().IsTrigger() || b.Source().IsTrigger()) &&
         !AreJoined(a.Body()->Native(), b.Body()->Native()) && a.Source().CanMeet(b.Source()) &&
         a.Overlaps(b);
}

}  // namespace

class Simulation::Filter : public b2ContactFilter {
 public:
  // Takes the place of Box2D's own test of categories and masks.
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    return SimulatedCollider::Of(*a).CanMeet(SimulatedCollider::Of(*b));
  }
};

Simulation& Simulation::Current() {
  return App::Get<Simulation>();
}

Simulation::Simulation()
    : _filter(std::make_unique<Filter>()), _world(std::make_unique<b2World>(b2Vec2(0, kGravity))) {
  _world->SetContactFilter(_filter.get());
  // Few things move, and one that slept would hang in the air when its support is taken away.
  _world->SetAllowSleeping(false);
  App::At(Phase::PhysicsStep).Subscribe(this, &Simulation::Step);
  App::At(Phase::AfterPhysics).Subscribe(this, &Simulation::Interpolate);
}

Simulation::~Simulation() = default;

void Simulation::Add(RigidBody& body) {
  _bodies.push_back(std::make_shared<SimulatedBody>(*_world, body.Owner(), body));
  _bodiesChanged = true;
}

void Simulation::Remove(const RigidBody& body) {
  // Colliders and joints may still share the body, which then lives on until the next step fits
  // them elsewhere.
  std::erase_if(_bodies, [&](const auto& simulated) { return simulated->Source() == &body; });
  _bodiesChanged = true;
}

void Simulation::Add(WheelJoint& joint) {
  _joints.push_back(std::make_unique<SimulatedJoint>(joint));
}

void Simulation::Remove(const WheelJoint& joint) {
  std::erase_if(_joints, [&](const auto& simulated) { return &simulated->Source() == &joint; });
}

std::uint64_t Simulation::Add(Collider& collider) {
  _colliders.push_back(std::make_unique<SimulatedCollider>(collider));
  // Each call gives a higher serial than the one before. `Contacts` sorts by it, and a collider
  // that is added again counts as a new one.
  return ++_lastSerial;
}

void Simulation::Remove(const Collider& collider) {
  std::erase_if(_colliders,
                [&](const auto& simulated) { return &simulated->Source() == &collider; });
}

void Simulation::EndContactsOf(const Collider& collider) {
  // While the game quits, no exits are told.
  if (!App::Current().IsQuitting()) {
    _contacts.EndAllOf(collider);
  }
}

std::vector<Ref<Collider>> Simulation::CollidersAt(Vec2 worldPoint) const {
  std::vector<Ref<Collider>> found;
  for (const auto& collider : _colliders) {
    if (collider->Source().Contains(worldPoint)) {
      found.emplace_back(collider->Source());
    }
  }
  return found;
}

void Simulation::Step() {
  FollowObjects();
  FitColliders();
  for (const auto& body : _bodies) {
    body->BeforeStep();
  }
  // Follows `BeforeStep`, because the stiffness of a new joint depends on the masses set there.
  for (const auto& joint : _joints) {
    joint->Fit(Find(joint->Source().Chassis()), Find(joint->Source().Wheel()));
  }
  _world->Step(Time::kPhysicsStep, kVelocityIterations, kPositionIterations);
  for (const auto& body : _bodies) {
    body->AfterStep();
  }
  // The hooks below find the objects where the step ended, not partway.
  Show(1);
  NoteCollisions();
  NoteOverlaps();
  // Comes last, since hooks may add or remove bodies and colliders and so change the lists walked
  // above.
  _contacts.Announce();
}

void Simulation::Interpolate() {
  // Without this, `Show` would overwrite moves that game code has made since the last showing.
  FollowObjects();
  Show(Time::StepFraction());
}

void Simulation::FollowObjects() {
  for (const auto& body : _bodies) {
    body->FollowObject();
  }
}

void Simulation::FitColliders() {
  for (const auto& collider : _colliders) {
    // A body that came or went can change which one a collider belongs to, so all are fitted
    // again.
    if (_bodiesChanged || collider->IsStale()) {
      const std::shared_ptr<SimulatedBody> body = BodyFor(*collider);
      // Fixed anchors are not in `_bodies`, so this is where they follow their objects. A listed
      // body has already done so, and finds nothing new.
      body->FollowObject();
      collider->Fit(body);
    }
  }
  _bodiesChanged = false;
}

void Simulation::Show(float fraction) {
  std::vector<SimulatedBody*> moving;
  for (const auto& body : _bodies) {
    // The others are led by their objects and have nothing to show.
    if (body->IsDynamic()) {
      moving.push_back(body.get());
    }
  }
  // Placing a chassis drags its wheels along, so they are placed after it.
  std::ranges::stable_sort(moving, {}, [](SimulatedBody* body) { return DepthOf(body->Owner()); });
  for (SimulatedBody* body : moving) {
    body->Show(fraction);
    // Noted at once, or the next `FollowObject` would take this placement for a move by game code.
    body->NoteShown();
  }
}

void Simulation::NoteCollisions() {
  for (b2Contact* contact = _world->GetContactList(); contact != nullptr;
       contact = contact->GetNext()) {
    // The solver also lists contacts whose boxes overlap while the shapes are still apart.
    if (contact->IsTouching()) {
      _contacts.Note(SimulatedCollider::Of(*contact->GetFixtureA()),
                     SimulatedCollider::Of(*contact->GetFixtureB()));
    }
  }
}

void Simulation::NoteOverlaps() {
  // Only the few colliders that have a body look for others, so coins cost one box test each.
  std::vector<const SimulatedCollider*> seekers;
  for (const auto& collider : _colliders) {
    // `FitColliders` has given every collider a body by now. Those on a fixed anchor keep the
    // bounds taken in `Fit`, as the step does not move them.
    if (collider->Body()->Source()) {
      collider->Measure();
      seekers.push_back(collider.get());
    }
  }
  for (const SimulatedCollider* seeker : seekers) {
    for (const auto& other : _colliders) {
      if (IsTriggerContact(*seeker, *other)) {
        // Two seekers come up in both orders, and `Note` makes one pair of them.
        _contacts.Note(seeker->Source(), other->Source());
      }
    }
  }
}

// Gives null for a body that is switched off, as it has left the list.
std::shared_ptr<SimulatedBody> Simulation::Find(const Ref<RigidBody>& body) const {
  const auto found = std::ranges::find_if(
      _bodies, [&](const auto& simulated) { return simulated->Source() == body; });
  return found == _bodies.end() ? nullptr : *found;
}

std::shared_ptr<SimulatedBody> Simulation::BodyFor(const SimulatedCollider& collider) const {
  GameObject& object = collider.Source().Owner();
  if (auto body = Find(object.FindInParents<RigidBody>())) {
    return body;
  }
  const std::shared_ptr<SimulatedBody>& present = collider.Body();
  // A fixed anchor from an earlier fit is used again. A collider whose moving body has gone gets a
  // new anchor at its own object, which lives as long as something shares it.
  if (present && present->Native().GetType() == b2_staticBody) {
    return present;
  }
  return std::make_shared<SimulatedBody>(*_world, object, nullptr);
}

}  // namespace engine
