/*
 * Plays a particle effect on request; Instance is whichever component awoke last.
 */
#include "foundations/effects/Appearance.h"

#include "engine/content/Schema.h"
#include "engine/graphics/ParticleSystem.h"

void Appearance::Describe(Schema<Appearance>& schema) {
  schema.Field("_particle", &Appearance::_particle);
  schema.Action("SetAppearance", &Appearance::SetAppearance);
}

void Appearance::SetAppearance() const {
  _particle->Play();
}
