#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Vectors.h"

namespace engine {

/// Joins the colliders on and below its object into one body. Game code may move, turn and scale
/// the object at any time; the body follows and keeps its velocity.
class RigidBody : public Component {
 public:
  enum class Kind : std::uint8_t {
    Dynamic,    ///< Falls, and is pushed by what it meets.
    Kinematic,  ///< Goes only where its object is put.
  };

  /// What is left unset follows from the solid colliders.
  struct Weight {
    float mass = 1;
    std::optional<float> inertia;  ///< About the centre of mass.
    std::optional<Vec2> centre;

    bool operator==(const Weight&) const = default;
  };

  static void Describe(Schema<RigidBody>& schema);

  explicit RigidBody(Kind kind = Kind::Dynamic) : _kind(kind) {}

  /// Units per second.
  Vec2 Velocity() const { return _velocity; }
  void SetVelocity(Vec2 velocity) { _velocity = velocity; }

  /// Anticlockwise degrees per second.
  float AngularVelocity() const { return _angularVelocity; }
  void SetAngularVelocity(float degrees) { _angularVelocity = degrees; }

  float GravityScale() const { return _gravityScale; }
  void SetGravityScale(float scale) { _gravityScale = scale; }

  Weight GetWeight() const { return {_mass, _inertia, _centreOfMass}; }
  /// Units along the object's axes, whatever its scale.
  void SetCentreOfMass(Vec2 centre) { _centreOfMass = centre; }

  /// Whether the object is drawn between its last two steps, as it is by default.
  void SetInterpolated(bool interpolated) { _interpolated = interpolated; }

  /// These act during the next step only. A force acts on the centre of mass.
  void AddForce(Vec2 force) { _force += force; }
  void AddTorque(float anticlockwise) { _torque += anticlockwise; }

 protected:
  void WhenEnabled() override;
  void WhenDisabled() override;

 private:
  friend class SimulatedBody;

  Kind _kind;
  float _mass = 1;
  std::optional<float> _inertia;
  std::optional<Vec2> _centreOfMass;
  float _gravityScale = 1;
  float _linearDamping = 0;
  float _angularDamping = 0;
  bool _interpolated = true;
  Vec2 _velocity;
  float _angularVelocity = 0;
  Vec2 _force;
  float _torque = 0;
};

}  // namespace engine
