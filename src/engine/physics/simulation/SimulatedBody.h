#pragma once

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/physics/RigidBody.h"

class b2Body;
class b2World;

namespace engine {

/// Keeps a body of the solver and its object in the same place. Without a `RigidBody` it is the
/// fixed anchor of a collider that has none.
class SimulatedBody {
 public:
  /// Maps the space of `object` into that of an object at or above it.
  static Affine PathWithin(const GameObject& object, const GameObject& ancestor);

  SimulatedBody(b2World& world, GameObject& object, Ref<RigidBody> source);
  SimulatedBody(const SimulatedBody&) = delete;
  SimulatedBody& operator=(const SimulatedBody&) = delete;
  ~SimulatedBody();

  b2Body& Native() const { return *_native; }
  const Ref<RigidBody>& Source() const { return _source; }
  GameObject& Owner() const { return *_object; }
  bool IsDynamic() const;

  /// Maps the object's space into the solver's body, which has a place and a turn but no scale.
  Affine Stretch() const;

  /// Follows what game code has done to the object since `NoteShown`.
  void FollowObject();
  void ShapesChanged() { _weight.reset(); }
  void BeforeStep();
  void AfterStep();

  /// Puts the object `fraction` of the way through the last step.
  void Show(float fraction);
  void NoteShown() { _shown = PlaceOf(*_object); }

 private:
  struct Place {
    Vec2 position;
    float degrees = 0;

    bool operator==(const Place&) const = default;
  };

  static Place PlaceOf(const GameObject& object);
  Place SolvedPlace() const;
  void MoveTo(Place place);
  void Weigh(const RigidBody::Weight& weight);

  Ref<GameObject> _object;
  Ref<RigidBody> _source;
  b2Body* _native = nullptr;
  Place _shown;
  Place _beforeStep;
  std::optional<RigidBody::Weight> _weight;
};

}  // namespace engine
