/*
 * Sets the scale each frame from the sideways distance to the camera.
 */
#include "foundations/effects/ShrinkOffCentre.h"

#include "engine/content/Schema.h"
#include "engine/graphics/Camera.h"

void ShrinkOffCentre::Describe(Schema<ShrinkOffCentre>& schema) {
  schema.Field("_from", &ShrinkOffCentre::_from);
  schema.Field("_to", &ShrinkOffCentre::_to);
}

void ShrinkOffCentre::EachLateFrame() {
  const float distance = std::abs(Owner().Position().x - Camera::Main()->Owner().Position().x);
  // With _to first, the scale falls with distance: for 1 and 4, 2.5 gives 0.5.
  Owner().SetLocalScale(InverseLerp(_to, _from, distance));
}
