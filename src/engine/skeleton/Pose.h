#pragma once

#include <vector>

#include "engine/core/Vectors.h"

namespace engine {

inline constexpr int kNoPicture = -1;

/// How far a bone has left its place in the drawing, whose y runs downwards.
struct BonePose {
  Vec2 move;        ///< Pixels.
  float angle = 0;  ///< Clockwise degrees.
  Vec2 scale{1, 1};
};

struct SlotPose {
  int picture = kNoPicture;
  float alpha = 1;
};

/// All that animations change in a skeleton, by the numbers of its bones and slots.
struct Pose {
  std::vector<BonePose> bones;
  std::vector<SlotPose> slots;

  /// Goes `weight` (0 to 1) of the way to `target`. Pictures cannot blend, and change at once.
  void BlendTowards(const Pose& target, float weight);
};

}  // namespace engine
