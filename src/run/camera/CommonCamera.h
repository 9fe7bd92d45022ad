#pragma once

#include "engine/Scripting.h"

/// What the camera shares with the rest of the run.
struct CommonCamera {
  /// The body of the player's vehicle.
  static inline AppLocal<Ref<GameObject>> Car;
  /// The vehicle is in a loop, where it must be free to turn over.
  static inline AppLocal<bool> CarTrick;
};
