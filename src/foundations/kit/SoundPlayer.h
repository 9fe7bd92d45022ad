#pragma once

#include <functional>

#include "engine/Scripting.h"

namespace engine {
class AudioClip;
}  // namespace engine

namespace KelvoraUtils::KXToolkitUIElements::UIKit {

/// The sounds of the kit's controls.
class UIKitSounds : public DataAsset {
 public:
  static void Describe(Schema<UIKitSounds>& schema);

  Ref<AudioClip> SoundClick;
};

/// Clicks when the button on its object is tapped, but not over a click that is still sounding.
class SoundPlayer : public Component {
 public:
  static void Describe(Schema<SoundPlayer>& schema);

  void PlayClickSound() { PlayClickSound({}); }
  /// Calls back when the click is over. While a callback waits, all further calls are dropped.
  void PlayClickSound(std::function<void()> onFinishCallback);

 protected:
  void WhenStarted() override;

 private:
  Task<> FinishLater();

  Ref<UIKitSounds> _uiSounds;
  std::function<void()> _clickCallback;
  bool _isPlaying = false;
};

}  // namespace KelvoraUtils::KXToolkitUIElements::UIKit
