#pragma once

#include <string>
#include <vector>

#include "engine/graphics/Curve.h"
#include "engine/skeleton/Pose.h"

namespace engine {

/// A moment that an animation reports, such as the time for a sound.
struct SkeletonEvent {
  float time = 0;
  std::string name;
  std::string text;
};

/// One named movement of a skeleton. Times are seconds.
struct PoseAnimation {
  static constexpr float kDefaultMix = 0.15F;

  struct BoneKeys {
    int bone = 0;
    Keyed<Vec2> move;
    Curve rotate;
    Keyed<Vec2> scale;
  };

  struct PictureKey {
    float time = 0;
    int picture = kNoPicture;
  };

  struct SlotKeys {
    int slot = 0;
    std::vector<PictureKey> pictures;
    Curve alpha;
  };

  std::string name;
  float duration = 0;
  /// How long it takes to fade in over the animation that it replaces.
  float mix = kDefaultMix;
  std::vector<BoneKeys> bones;
  std::vector<SlotKeys> slots;
  std::vector<SkeletonEvent> events;

  /// Overwrites what it has keys for, and leaves the rest.
  void Apply(float time, Pose& pose) const;
};

}  // namespace engine
