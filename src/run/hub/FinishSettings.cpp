/*
 * Registers the finish timings and the transition sound with the content schema, under the names
 * of their fields.
 */
#include "run/hub/FinishSettings.h"

#include "engine/content/Schema.h"

// A setting added to the struct needs a line here too, or the schema will not know it. The values
// in the header are the defaults that a new asset starts from.
void FinishSettings::Describe(Schema<FinishSettings>& schema) {
  schema.Field("CameraFocusDuration", &FinishSettings::CameraFocusDuration);
  schema.Field("CarFinishSpeed", &FinishSettings::CarFinishSpeed);
  schema.Field("CarFinishSpeedDuration", &FinishSettings::CarFinishSpeedDuration);
  schema.Field("CarFinishStopDuration", &FinishSettings::CarFinishStopDuration);
  schema.Field("CharacterSortingOrder", &FinishSettings::CharacterSortingOrder);
  schema.Field("CharacterSortingChangeDelay", &FinishSettings::CharacterSortingChangeDelay);
  schema.Field("CharacterAnimationsDelay", &FinishSettings::CharacterAnimationsDelay);
  schema.Field("MissionShowDelay", &FinishSettings::MissionShowDelay);
  schema.Field("MiniGameTransitionSound", &FinishSettings::MiniGameTransitionSound);
}
