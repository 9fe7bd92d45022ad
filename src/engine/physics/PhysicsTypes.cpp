/*
 * Registers the physics asset and components with the content types, all in one call. The base
 * `Collider` goes in ahead of the box, circle, polygon and edge that build on it.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/content/Types.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/ColliderRaycaster.h"
#include "engine/physics/EdgeCollider.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/physics/WheelJoint.h"

namespace engine {

void AddPhysicsTypes() {
  Types::Add<PhysicsMaterial>();
  Types::Add<RigidBody>();
  Types::Add<WheelJoint>();
  Types::Add<Collider>();
  Types::Add<BoxCollider>();
  Types::Add<CircleCollider>();
  Types::Add<PolygonCollider>();
  Types::Add<EdgeCollider>();
  Types::Add<ColliderRaycaster>();
}

}  // namespace engine
