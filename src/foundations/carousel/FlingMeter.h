#pragma once

#include <deque>

#include "engine/Scripting.h"

namespace CoreUtils::CustomScrollView {

/// Tells how fast a finger was moving, from its last few steps.
class FlingMeter {
 public:
  void Restart();
  /// In pixels since the step before.
  void GatherTouchMove(Vec2 displacement);
  /// Pixels per second; zero when the finger has rested.
  Vec2 CalculateTouchMoveVelocity() const;

 private:
  struct Sample {
    Vec2 displacement;
    float seconds = 0;
  };

  std::deque<Sample> _samples;
  double _previousTime = 0;
};

}  // namespace CoreUtils::CustomScrollView
