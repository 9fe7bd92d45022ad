/*
 * Stays where it lies until `Attach` stores the vehicle, then follows it until its time is up.
 */
#include "run/pickups/Magnet.h"

#include "engine/content/Schema.h"
#include "run/camera/CommonCamera.h"

namespace {

// Longer than the half second that a coin's flight takes, since a flight stops once its magnet is
// gone.
constexpr float kLingerSeconds = 1;

}  // namespace

void Magnet::Describe(Schema<Magnet>& schema) {
  schema.Field("_duration", &Magnet::_duration);
  schema.Field("_onSpent", &Magnet::_onSpent);
  schema.Action("Attach", &Magnet::Attach);
}

void Magnet::Attach() {
  _vehicle = *CommonCamera::Car;
  Run();
}

void Magnet::EachLateFrame() {
  if (_vehicle) {
    Owner().SetPosition(_vehicle->Position());
  }
}

Routine Magnet::Run() {
  // It outlasts the chunk on which it lay.
  Owner().SetParent(nullptr);
  co_await Delay(_duration);
  _onSpent.Emit();
  Owner().DestroyAfter(kLingerSeconds);
}
