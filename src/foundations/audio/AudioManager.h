#pragma once

#include "engine/Scripting.h"
#include "foundations/audio/AudioController.h"

namespace CoreUtils::SoundManager::Audio {

/// Creates the shared controller when it wakes. The controller outlives it.
class AudioManager : public Component {
 public:
  static inline AppLocal<Ref<AudioController>> audioController;

 protected:
  void WhenAwake() override { audioController = Make<AudioController>(); }
};

}  // namespace CoreUtils::SoundManager::Audio
