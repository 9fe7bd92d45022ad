#pragma once

#include "engine/Scripting.h"
#include "run/driver/Emotion.h"
#include "run/hub/FinishSettings.h"

namespace engine {
class SkeletonAnimation;
}

class EmotionSound;

/// Plays the driver's emotions, one at a time, and the celebration at the finish.
class EmotionAnimations : public Component {
 public:
  static inline AppLocal<Ref<EmotionAnimations>> Instance;

  /// `StartAnim` on the run's driver, who may still be loading.
  static void Request(const std::string& name);

  /// Both are dropped while an emotion runs, and for a second after it.
  void StartAnim(const std::string& name);
  void StartSurpriseNoSound();

  Task<> PlayFinishAsync(Ref<FinishSettings> settings, CancellationToken token);

 protected:
  void WhenAwake() override;
  void WhenEnabled() override { Owner().SetAngle(0); }

 private:
  void Animate(const std::string& name);
  void StartIdle();
  Task<> StartIdleAsync(CancellationToken token);
  Task<> PlayAnimAsync(std::string name, CancellationToken token);
  Task<> ComeToFrontAsync(Ref<FinishSettings> settings, CancellationToken token);

  Ref<SkeletonAnimation> _skeletonAnimation;
  Ref<EmotionSound> _emotionSound;
  bool _startAnim = false;
  bool _finished = false;
};
