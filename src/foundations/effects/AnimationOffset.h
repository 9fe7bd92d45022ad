#pragma once

#include "engine/Scripting.h"

namespace engine {
class ClipAnimation;
}  // namespace engine

/// Starts a clip part of the way through, so that neighbours do not move in step.
class AnimationOffset : public Component {
 public:
  static void Describe(Schema<AnimationOffset>& schema);

  Ref<ClipAnimation> animationComponent;
  /// A share of the clip's length.
  float normalizedOffset = 0;
  bool playOnStart = true;

 protected:
  void WhenStarted() override;
};
