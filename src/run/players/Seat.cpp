/*
 * Seats the shared driver and plays particles for three seconds when the component is enabled, and
 * hides the driver when it is disabled.
 */
#include "run/players/Seat.h"

#include "engine/content/Schema.h"
#include "run/players/SittingNuro.h"

namespace {

constexpr float kParticleSeconds = 3;

}  // namespace

void Seat::Describe(Schema<Seat>& schema) {
  schema.Field("_particle", &Seat::_particle);
}

void Seat::WhenEnabled() {
  SittingNuro::Instance->SetParent(Owner());
  Appearance();
}

void Seat::WhenDisabled() {
  // The driver is loaded asynchronously, so there may be none yet.
  if (SittingNuro::Instance && SittingNuro::Instance->Nuro()) {
    SittingNuro::Instance->Nuro()->SetActive(false);
  }
}

Routine Seat::Appearance() {
  // Switching it off first restarts the particles.
  _particle->SetActive(false);
  _particle->SetActive(true);
  co_await Delay(kParticleSeconds);
  _particle->SetActive(false);
}
