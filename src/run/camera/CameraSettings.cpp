/*
 * Registers the camera's tuning values under the names by which content refers to them. The names
 * are separate strings, so renaming a member does not rename its entry.
 */
#include "run/camera/CameraSettings.h"

#include "engine/content/Schema.h"

void CameraSettings::Describe(Schema<CameraSettings>& schema) {
  schema.Field("Offset", &CameraSettings::Offset);
  schema.Field("StartOffsetX", &CameraSettings::StartOffsetX);
  schema.Field("StartOffsetTabletX", &CameraSettings::StartOffsetTabletX);
  schema.Field("OrthographicSize", &CameraSettings::OrthographicSize);
  schema.Field("OrthographicSizeTablet", &CameraSettings::OrthographicSizeTablet);
  schema.Field("OrthographicSizeMission", &CameraSettings::OrthographicSizeMission);
  // Used as units per second: at the default of 3, the start offset of 12 closes in about 4
  // seconds and the tablet's 20 in just under 7.
  schema.Field("OffsetChangeSpeed", &CameraSettings::OffsetChangeSpeed);
  schema.Field("MinYPosition", &CameraSettings::MinYPosition);
  schema.Field("MaxYPosition", &CameraSettings::MaxYPosition);
  schema.Field("DeadZoneY", &CameraSettings::DeadZoneY);
  schema.Field("SmoothTime", &CameraSettings::SmoothTime);
  schema.Field("MinSpeed", &CameraSettings::MinSpeed);
  schema.Field("MaxSpeed", &CameraSettings::MaxSpeed);
  schema.Field("EffectSmoothTime", &CameraSettings::EffectSmoothTime);
  schema.Field("ZoomMaxAdd", &CameraSettings::ZoomMaxAdd);
  schema.Field("LookAheadMaxOffset", &CameraSettings::LookAheadMaxOffset);
}
