/*
 * Builds the solver's shape for a collider and holds it until the collider, its body or its
 * mapping changes. `Fit` has to come before `Measure` and `Overlaps`, as it supplies the body and
 * the shape. A solid shape also becomes a fixture, whose user data leads back here; a trigger has
 * the shape alone, to be tested by `Overlaps`. An outline may yield no shape, and then nothing
 * overlaps it.
 */
#include "engine/physics/simulation/SimulatedCollider.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include <bit>

#include "engine/core/Maths.h"
#include "engine/physics/simulation/SimulatedBody.h"
#include "engine/physics/simulation/SolverShape.h"

namespace engine {
namespace {

// Allows for rounding in the matrices of an object that moves or turns: an origin off by 0.0005 is
// alike, one off by 0.002 is not.
bool IsAlike(const Affine& a, const Affine& b) {
  constexpr float kTolerance = 1e-3F;
  return glm::distance(Vec2(a.x), Vec2(b.x)) < kTolerance &&
         glm::distance(Vec2(a.y), Vec2(b.y)) < kTolerance &&
         glm::distance(Vec2(a.origin), Vec2(b.origin)) < kTolerance;
}

}  // namespace

Collider& SimulatedCollider::Of(b2Fixture& fixture) {
  return std::bit_cast<SimulatedCollider*>(fixture.GetUserData().pointer)->Source();
}

SimulatedCollider::SimulatedCollider(Collider& source) : _source(source) {}

SimulatedCollider::~SimulatedCollider() {
  // `_body` is shared, so the native body is still there even when the simulation has let go of
  // it.
  Unbuild();
}

bool SimulatedCollider::IsStale() const {
  // `_placeRevision` is empty until the first `Fit`, which makes a new collider stale.
  return _placeRevision != _source->Owner().Revision() || _sourceRevision != _source->_revision;
}

void SimulatedCollider::Fit(const std::shared_ptr<SimulatedBody>& body) {
  const Affine mapping =
      body->Stretch() * SimulatedBody::PathWithin(_source->Owner(), body->Owner());
  if (body != _body || _sourceRevision != _source->_revision || !IsAlike(mapping, _mapping)) {
    // Comes before `_body` is replaced, since the fixture has to be destroyed by the body that
    // made it.
    Unbuild();
    _body = body;
    _mapping = mapping;
    _sourceRevision = _source->_revision;
    Build();
  }
  // Noted even when the shape is kept, or a collider that only rode along with its body would stay
  // stale.
  _placeRevision = _source->Owner().Revision();
  Measure();
}

void SimulatedCollider::Measure() {
  // Starts inside out, so that the first piece sets all four sides.
  _bounds = {Vec2(kInfinity), Vec2(-kInfinity)};
  for (int piece = 0; _shape && piece < _shape->GetChildCount(); ++piece) {
    const Rect bounds = PieceBounds(piece);
    _bounds = {glm::min(_bounds.min, bounds.min), glm::max(_bounds.max, bounds.max)};
  }
}

bool SimulatedCollider::Overlaps(const SimulatedCollider& other) const {
  if (!_shape || !other._shape) {
    return false;
  }
  for (int piece = 0; piece < _shape->GetChildCount(); ++piece) {
    const Rect bounds = PieceBounds(piece);
    for (int otherPiece = 0; otherPiece < other._shape->GetChildCount(); ++otherPiece) {
      if (bounds.Overlaps(other.PieceBounds(otherPiece)) &&
          b2TestOverlap(_shape.get(), piece, other._shape.get(), otherPiece,
                        _body->Native().GetTransform(), other._body->Native().GetTransform())) {
        return true;
      }
    }
  }
  return false;
}

void SimulatedCollider::Build() {
  _shape = MakeSolverShape(_source->LocalOutline(), _mapping);
  if (!_shape || _source->IsTrigger()) {
    return;
  }
  const Ref<PhysicsMaterial>& material = _source->GetMaterial();
  b2FixtureDef definition;
  definition.shape = _shape.get();
  // An equal density leaves centre and inertia to the areas alone; `SimulatedBody::Weigh` sets the
  // real mass afterwards.
  definition.density = 1;
  definition.friction = material ? material->Friction() : PhysicsMaterial::kDefaultFriction;
  definition.restitution = material ? material->Bounciness() : 0;
  definition.userData.pointer = std::bit_cast<std::uintptr_t>(this);
  // Box2D clones the shape into the fixture, so `_shape` remains this object's own.
  _fixture = _body->Native().CreateFixture(&definition);
  _body->ShapesChanged();
}

void SimulatedCollider::Unbuild() {
  if (_fixture != nullptr) {
    _body->Native().DestroyFixture(std::exchange(_fixture, nullptr));
    _body->ShapesChanged();
  }
}

Rect SimulatedCollider::PieceBounds(int piece) const {
  b2AABB box;
  _shape->ComputeAABB(&box, _body->Native().GetTransform(), piece);
  return {{box.lowerBound.x, box.lowerBound.y}, {box.upperBound.x, box.upperBound.y}};
}

}  // namespace engine
