#pragma once

#include "engine/audio/AudioClip.h"

namespace CoreUtils::SoundManager::Audio {

/// Plays sound effects under the saved sound switch and volume.
class IAudioPlayer {
 public:
  virtual ~IAudioPlayer() = default;

  /// Gives the sound's code. An empty clip plays nothing.
  virtual int PlayAudioClip2D(const engine::Ref<engine::AudioClip>& clip, float volumeProportion,
                              bool looped) = 0;
};

}  // namespace CoreUtils::SoundManager::Audio
