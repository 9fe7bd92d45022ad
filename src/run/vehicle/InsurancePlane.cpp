/*
 * Lifts whatever carries a collider tagged Player to a height of 10 at its current x, leaving its
 * velocity alone.
 */
#include "run/vehicle/InsurancePlane.h"

#include "engine/physics/Collider.h"

namespace {

constexpr float kRescueHeight = 10;

}  // namespace

void InsurancePlane::WhenTriggerEntered(Collider& other) {
  if (other.HasTag("Player")) {
    GameObject& vehicle = other.Owner();
    vehicle.SetPosition(Vec3(vehicle.Position().x, kRescueHeight, 0));
  }
}
