/*
 * Carries place, turn and velocity between an object and its body in the solver. In a step,
 * `FollowObject` and `BeforeStep` hand over what game code has set, and `AfterStep` and `Show`
 * bring back the result. `_shown` is the place last put on the object, so a difference from it is
 * a move by game code. `_beforeStep` is where the blend in `Show` starts. A body that is not
 * dynamic simply takes its object's place.
 */
#include "engine/physics/simulation/SimulatedBody.h"

#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

#include "engine/core/Maths.h"

namespace engine {

Affine SimulatedBody::PathWithin(const GameObject& object, const GameObject& ancestor) {
  if (&object == &ancestor) {
    return {};
  }
  // From local values: far down the road, world positions are too coarse to subtract.
  return PathWithin(*object.Parent(), ancestor) *
         Affine::From(object.LocalPosition(), object.LocalRotation(), object.LocalScale());
}

SimulatedBody::SimulatedBody(b2World& world, GameObject& object, Ref<RigidBody> source)
    : _object(object), _source(std::move(source)), _shown(PlaceOf(object)), _beforeStep(_shown) {
  b2BodyDef definition;
  // Without a source the definition keeps its default type, which is static.
  if (_source) {
    definition.type =
        _source->_kind == RigidBody::Kind::Dynamic ? b2_dynamicBody : b2_kinematicBody;
    definition.linearDamping = _source->_linearDamping;
    definition.angularDamping = _source->_angularDamping;
  }
  _native = world.CreateBody(&definition);
  MoveTo(_shown);
}

SimulatedBody::~SimulatedBody() {
  _native->GetWorld()->DestroyBody(_native);
}

bool SimulatedBody::IsDynamic() const {
  return _native->GetType() == b2_dynamicBody;
}

// Takes the turn out of the world axes and leaves the scale, because the native body turns by
// itself. At scale 2 and 90 degrees the x axis is (0, 2) in the world and comes out as (2, 0). The
// origin stays at zero.
Affine SimulatedBody::Stretch() const {
  const Affine& toWorld = _object->LocalToWorld();
  const float degrees = _object->Angle();
  Affine stretch;
  stretch.x = Vec3(Rotate(toWorld.x, -degrees), 0);
  stretch.y = Vec3(Rotate(toWorld.y, -degrees), 0);
  return stretch;
}

void SimulatedBody::FollowObject() {
  const Place now = PlaceOf(*_object);
  if (now == _shown) {
    return;
  }
  if (IsDynamic()) {
    // The object is shown up to a step behind the body, so only the difference carries over.
    const Vec2 shift = now.position - _shown.position;
    const float turn = DeltaAngle(_shown.degrees, now.degrees);
    // Shown at 9.5 with its body at 10, an object that is put at 12.5 shifts the body by 3, to 13.
    const Place solved = SolvedPlace();
    MoveTo({solved.position + shift, solved.degrees + turn});
    // The start of the blend moves too, or the object would be drawn sliding over from its old
    // place.
    _beforeStep = {_beforeStep.position + shift, _beforeStep.degrees + turn};
  } else {
    MoveTo(now);
  }
  _shown = now;
}

void SimulatedBody::BeforeStep() {
  if (!IsDynamic()) {
    return;
  }
  RigidBody& source = *_source;
  // `ShapesChanged` empties `_weight`, so this also holds after a fixture came or went, when Box2D
  // has worked out the mass afresh.
  if (_weight != source.GetWeight()) {
    Weigh(source.GetWeight());
  }
  _native->SetGravityScale(source._gravityScale);
  _native->SetLinearVelocity({source._velocity.x, source._velocity.y});
  _native->SetAngularVelocity(source._angularVelocity * kRadiansPerDegree);
  _native->ApplyForceToCenter({source._force.x, source._force.y}, true);
  _native->ApplyTorque(source._torque, true);
  source._force = Vec2();
  source._torque = 0;
  _beforeStep = SolvedPlace();
}

void SimulatedBody::AfterStep() {
  if (IsDynamic()) {
    _source->_velocity = {_native->GetLinearVelocity().x, _native->GetLinearVelocity().y};
    _source->_angularVelocity = _native->GetAngularVelocity() * kDegreesPerRadian;
  }
}

void SimulatedBody::Show(float fraction) {
  const Place solved = SolvedPlace();
  const float weight = _source->_interpolated ? fraction : 1;
  _object->SetPosition(Lerp(_beforeStep.position, solved.position, weight));
  _object->SetAngle(Lerp(_beforeStep.degrees, solved.degrees, weight));
}

SimulatedBody::Place SimulatedBody::PlaceOf(const GameObject& object) {
  return {object.Position(), object.Angle()};
}

SimulatedBody::Place SimulatedBody::SolvedPlace() const {
  const b2Vec2 position = _native->GetPosition();
  return {{position.x, position.y}, _native->GetAngle() * kDegreesPerRadian};
}

void SimulatedBody::MoveTo(Place place) {
  _native->SetTransform({place.position.x, place.position.y}, place.degrees * kRadiansPerDegree);
}

// Lets the fixtures decide what the weight leaves unset. The native inertia is about the origin,
// so taking off the squared distance of the centre leaves the spread about the centre for a mass
// of 1. With mass 2, inertia 10 and a centre 1 away, the spread is 10 / 2 - 1 = 4; a wanted mass
// of 3 then gets 3 * 4 + 3 * 1 = 15 about the origin.
void SimulatedBody::Weigh(const RigidBody::Weight& weight) {
  _native->ResetMassData();
  const b2Vec2 ownCentre = _native->GetLocalCenter();
  // With no solid fixtures there may be no mass to divide by.
  const float spread = _native->GetMass() > 0
                           ? _native->GetInertia() / _native->GetMass() - ownCentre.LengthSquared()
                           : 1;
  b2MassData data;
  data.mass = weight.mass;
  data.center = weight.centre ? b2Vec2(weight.centre->x, weight.centre->y) : ownCentre;
  // The solver wants the inertia about the body's origin.
  data.I =
      weight.inertia.value_or(weight.mass * spread) + weight.mass * data.center.LengthSquared();
  _native->SetMassData(&data);
  _weight = weight;
}

}  // namespace engine
