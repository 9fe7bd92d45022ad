/*
 * Starts and stops the one particle system that belongs to the current pack, looked up afresh on
 * each call.
 */
#include "run/effects/SplashParticles.h"

#include "engine/content/Schema.h"
#include "engine/graphics/ParticleSystem.h"
#include "services/progress/Variables.h"

void SplashParticles::Describe(Schema<SplashParticles>& schema) {
  schema.Field("_particles", &SplashParticles::_particles);
}

void SplashParticles::PlaySplash() const {
  if (const Ref<ParticleSystem> particles = OfThisWorld()) {
    particles->Play();
  }
}

void SplashParticles::StopSplash() const {
  if (const Ref<ParticleSystem> particles = OfThisWorld()) {
    particles->Stop();
  }
}

Ref<ParticleSystem> SplashParticles::OfThisWorld() const {
  const auto index = static_cast<std::size_t>(*Variables::CurrentPack);
  // With two entries, pack 1 gives the second and pack 2 gives null. Null, whether from here or
  // from an unfilled entry, means no splash.
  return index < _particles.size() ? _particles[index] : nullptr;
}
