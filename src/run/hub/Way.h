#pragma once

#include <array>

#include "engine/Scripting.h"

/// How much further to the right the next mission loader is placed.
class Way {
 public:
  static inline AppLocal<std::array<float, 2>> PositionX;

  static void Reset() { PositionX->fill(0); }
  static void MovePoint(int index) { PositionX->at(index) += kMissionWidth; }

 private:
  static constexpr float kMissionWidth = 31.99F;
};

/// Resets the `Way` when its scene ends.
class WayController : public Component {
 protected:
  void WhenDestroyed() override { Way::Reset(); }
};
