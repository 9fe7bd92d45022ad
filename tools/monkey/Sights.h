#pragma once

#include <vector>

#include "engine/Scripting.h"

/// Something on the screen that answers a finger.
struct Touchable {
  Ref<GameObject> object;
  Vec2 point;  ///< Pixels.
};

/// What a player sees on the screen at this moment.
class Sights {
 public:
  /// All that a finger can reach: nothing covers it, and it takes presses, clicks or drags.
  static std::vector<Touchable> Touchables();

  /// The middles of the trigger colliders in view, in pixels: where things may be dropped.
  static std::vector<Vec2> DropPlaces();

  /// Whether it is a button that leaves its screen or closes its popup.
  static bool IsWayOut(const GameObject& object);

  /// Whether either curtain shows or keeps touches from the game.
  static bool IsCurtainInTheWay();
};
