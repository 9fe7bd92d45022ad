#pragma once

#include "engine/Scripting.h"
#include "foundations/audio/IAudioPlayer.h"

namespace CoreUtils::SoundManager::Audio {

/// Plays a sound effect through a player that may not exist yet.
class SoundEffect {
 public:
  /// The code of a sound that had no player. A controller's codes start at 1.
  static constexpr int kNotPlayed = 0;

  /// Gives the sound's code.
  static int PlaySound(const Ref<IAudioPlayer>& audioPlayer, const Ref<AudioClip>& clip,
                       float volume = 1, bool loop = false) {
    return audioPlayer ? audioPlayer->PlayAudioClip2D(clip, volume, loop) : kNotPlayed;
  }
};

}  // namespace CoreUtils::SoundManager::Audio
