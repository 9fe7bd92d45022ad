/*
 * Switches a part on or off each frame by its sideways distance from the camera.
 */
#include "foundations/effects/NearViewOnly.h"

#include "engine/content/Schema.h"
#include "engine/graphics/Camera.h"

void NearViewOnly::Describe(Schema<NearViewOnly>& schema) {
  schema.Field("_part", &NearViewOnly::_part);
  schema.Field("_reach", &NearViewOnly::_reach);
  schema.Shorthand("_part");
}

void NearViewOnly::EachLateFrame() {
  const Ref<Camera> camera = Camera::Main();
  const float distance = std::abs(Owner().Position().x - camera->Owner().Position().x);
  // With a reach of 1.5 and a view 10 wide, the part is off from 15 on.
  _part->SetActive(distance < _reach * camera->View().Size().x);
}
