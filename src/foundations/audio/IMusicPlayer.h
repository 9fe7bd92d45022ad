#pragma once

#include "engine/audio/AudioClip.h"

namespace CoreUtils::SoundManager::Audio {

/// Plays looping music under the saved music switch and volume. Unknown codes are ignored.
class IMusicPlayer {
 public:
  virtual ~IMusicPlayer() = default;

  /// Gives the code by which the other operations know the music.
  virtual int PlayMusicClip(const engine::Ref<engine::AudioClip>& clip, float volumeProportion) = 0;
  virtual void StopPlayingMusicClip(int audioCode) = 0;
  virtual void PausePlayingClip(int audioCode) = 0;
  virtual void ResumeClipIfInPause(int audioCode) = 0;
  virtual bool IsMusicClipCodePlaying(int audioCode) const = 0;
};

}  // namespace CoreUtils::SoundManager::Audio
