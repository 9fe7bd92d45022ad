#pragma once

#include "engine/Scripting.h"

namespace engine {
class SkeletonAnimation;
class SoundEvent;
}  // namespace engine
namespace Kelvora::Trekko::GameplayScene {
class PlayerTrigger;
}

namespace Kelvora::Trekko::Animation {

/// One step of a character's performance.
struct AnimationData {
  static void Describe(Schema<AnimationData>& schema);

  std::string AnimationName;
  bool Loop = false;
};

/// Has a roadside character idle, and perform once when the vehicle comes by.
class AnimationTrigger : public Component {
 public:
  static void Describe(Schema<AnimationTrigger>& schema);

 protected:
  void WhenEnabled() override;
  void WhenStarted() override;
  void WhenDisabled() override;

 private:
  void PlaySequence();
  Task<> PlaySequenceAsync(CancellationToken token);

  Ref<GameplayScene::PlayerTrigger> _trigger;
  Ref<SkeletonAnimation> _animation;
  Ref<SoundEvent> _sound;  ///< Optional.
  AnimationData _idle;
  /// A looping step is not waited for, so it belongs last.
  std::vector<AnimationData> _actionSequence;
};

}  // namespace Kelvora::Trekko::Animation
