/*
 * Declares one controller behind three interfaces, all served by the same table of sources, so a
 * code from either play method works with the stop, pause and resume methods. Settings are read
 * from their saved values each time and have no second copy here.
 */
#pragma once

#include <map>

#include "engine/Scripting.h"
#include "foundations/audio/IAudioController.h"
#include "foundations/audio/IAudioPlayer.h"
#include "foundations/audio/IMusicPlayer.h"
#include "foundations/audio/SavableValue.h"

namespace engine {
class AudioSource;
}

namespace CoreUtils::SoundManager::Audio {

class AudioPresenter;

/// The toolkit's player of sounds and music, with their saved switches and volumes. What is
/// switched off still plays, silently, so switching it on again does not restart it.
class AudioController : public Object,
                        public IAudioController,
                        public IAudioPlayer,
                        public IMusicPlayer {
 public:
  AudioController();

  void SetMusicEnabled(bool isEnabled) override;
  void SetSoundVolume(float volume) override;
  void SetMusicVolume(float volume) override;
  bool IsMusicEnabled() const override { return musicEnabled.Value(); }
  void Dispose() override;

  int PlayAudioClip2D(const Ref<AudioClip>& clip, float volumeProportion, bool looped) override;

  int PlayMusicClip(const Ref<AudioClip>& clip, float volumeProportion) override;
  void StopPlayingMusicClip(int audioCode) override;
  void PausePlayingClip(int audioCode) override;
  void ResumeClipIfInPause(int audioCode) override;
  bool IsMusicClipCodePlaying(int audioCode) const override;

  virtual void SetSoundEnabled(bool isEnable);

 private:
  struct AudioSourceData {
    Ref<AudioSource> Source;
    bool IsMusic = false;
    // The caller's share from 0 to 1, before the switch and the saved volume are applied. Keeping
    // it apart lets the loudness be restored exactly after a mute.
    float RequestedVolume = 1;
    // Tells a paused source from one that has ended, as neither is playing.
    bool OnPause = false;
  };

  // The caller fills in the kind and the volume; the source is added here, and the whole is moved
  // into the table.
  int Start(const Ref<AudioClip>& clip, bool looped, AudioSourceData data);
  void DropEndedSources();
  void ApplyVolumes();
  float VolumeOf(const AudioSourceData& data) const;

  // The texts identify the saved settings, so changing one loses touch with what was saved under
  // it.
  SavableValue<bool> soundEnabled{"SoundManager.Audio.AudioController.soundEnabled", true};
  SavableValue<bool> musicEnabled{"SoundManager.Audio.AudioController.musicEnabled", true};
  SavableValue<float> soundVolume{"SoundManager.Audio.AudioController.soundVolume", 1};
  SavableValue<float> musicVolume{"SoundManager.Audio.AudioController.musicVolume", 1};
  std::map<int, AudioSourceData> sourceMedia;
  Ref<AudioPresenter> presenter;
  // The code given out last. It is 0 until the first clip, so 0 never stands for one.
  int audioCodeIndex = 0;
};

}  // namespace CoreUtils::SoundManager::Audio
