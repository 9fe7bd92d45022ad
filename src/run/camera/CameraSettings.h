#pragma once

#include "engine/Scripting.h"

/// How the run's camera follows the vehicle. Lengths are world units, and times seconds.
struct CameraSettings : DataAsset {
  static void Describe(Schema<CameraSettings>& schema);

  /// Where the vehicle is, seen from the centre of the view.
  Vec2 Offset;
  /// How far ahead the view begins, and the speed at which it closes in.
  float StartOffsetX = 12;
  float StartOffsetTabletX = 20;
  float OffsetChangeSpeed = 3;
  /// Half the height of the view.
  float OrthographicSize = 7.8F;
  float OrthographicSizeTablet = 10;
  float OrthographicSizeMission = 5.4F;
  /// The band of heights that the view stays in.
  float MinYPosition = -1;
  float MaxYPosition = 10;
  /// How far the vehicle rises or falls before the view moves.
  float DeadZoneY = 3;
  float SmoothTime = 0.15F;
  /// Between these speeds the view widens and looks ahead, up to the amounts below.
  float MinSpeed = 10;
  float MaxSpeed = 30;
  float EffectSmoothTime = 0.5F;
  float ZoomMaxAdd = 1.5F;
  float LookAheadMaxOffset = 2;
};
