#pragma once

#include <string>

#include "engine/Scripting.h"
#include "engine/ui/events/Handlers.h"

namespace engine {
class AudioClip;
class Skeleton;
}  // namespace engine

namespace KelvoraUtils::KXToolkitUtilities::AppUtils {

/// A toy: a skeleton that idles, and does its trick when it is tapped.
class PlayableSkeleton : public Component, public IPointerClick {
 public:
  static void Describe(Schema<PlayableSkeleton>& schema);

  void OnPointerClick(const PointerEvent& event) override;

 protected:
  void WhenStarted() override;
  virtual void PlayTapSound();

 private:
  void PlayIdle();

  std::string _idleKey = "idle";
  std::string _actionKey = "action";
  /// Only a switch: what is heard is the click of the object's `SoundPlayer`.
  Ref<AudioClip> _soundTap;
  Ref<Skeleton> _skeletonAnimation;
  bool _isPlaying = false;
};

}  // namespace KelvoraUtils::KXToolkitUtilities::AppUtils
