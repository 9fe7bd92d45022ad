#pragma once

#include "engine/Scripting.h"
#include "engine/audio/AudioListener.h"

namespace CoreUtils::SoundManager::Audio {

/// Marks the object that carries the controller's sources from scene to scene.
class AudioPresenter : public Component {
 public:
  Ref<engine::AudioListener> AudioListener;

 protected:
  void WhenAwake() override { Owner().KeepAcrossScenes(); }
};

}  // namespace CoreUtils::SoundManager::Audio
