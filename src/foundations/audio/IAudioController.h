#pragma once

namespace CoreUtils::SoundManager::Audio {

/// The saved sound settings. Volumes are held to 0 to 1.
class IAudioController {
 public:
  virtual ~IAudioController() = default;

  virtual void SetMusicEnabled(bool isEnabled) = 0;
  virtual void SetSoundVolume(float volume) = 0;
  virtual void SetMusicVolume(float volume) = 0;
  virtual bool IsMusicEnabled() const = 0;

  /// Ends all sounds, for good.
  virtual void Dispose() = 0;
};

}  // namespace CoreUtils::SoundManager::Audio
