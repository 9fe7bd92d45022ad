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
  /// Steps that took this many seconds in all are those of a finger at rest.
  static constexpr float _touchTotalTimeThreshold = 0.5F;

  /// The last steps, and the seconds that each took.
  std::deque<Vec2> _touchMoveDisplacements;
  std::deque<float> _touchMoveTimeDeltas;
  double _touchMovePreviousTimestamp = 0;
};

}  // namespace CoreUtils::CustomScrollView
