/*
 * Turns its object about its z axis by an angle scaled to the frame time.
 */
#include "foundations/effects/LightAnim.h"

#include "engine/content/Schema.h"

void LightAnim::Describe(Schema<LightAnim>& schema) {
  schema.Field("_forceRotate", &LightAnim::_forceRotate);
}

void LightAnim::EachFrame() {
  // The minus makes positive speeds clockwise.
  Owner().SetLocalRotation(Owner().LocalRotation() *
                           FromEuler({0, 0, -_forceRotate * Time::Delta()}));
}
