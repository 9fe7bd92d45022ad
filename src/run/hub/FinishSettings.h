#pragma once

#include "engine/Scripting.h"
#include "engine/audio/SoundEvent.h"

namespace Kelvora::Trekko {

/// The timing of the finish, from the line to the mini-game. Times are seconds.
struct FinishSettings : DataAsset {
  static void Describe(Schema<FinishSettings>& schema);

  float CameraFocusDuration = 4;
  /// The vehicle rolls on at this many units a second, and then brakes.
  float CarFinishSpeed = 10;
  float CarFinishSpeedDuration = 1.7F;
  float CarFinishStopDuration = 1.5F;
  /// The driver comes to the front once clear of the seat.
  int CharacterSortingOrder = 25;
  float CharacterSortingChangeDelay = 0.4F;
  /// Between the driver's jump and the dance.
  float CharacterAnimationsDelay = 1;
  /// Between the dance and the mini-game.
  float MissionShowDelay = 1;
  Ref<SoundEvent> MiniGameTransitionSound;
};

}  // namespace Kelvora::Trekko

using Kelvora::Trekko::FinishSettings;
