#pragma once

#include <string>

#include "engine/Scripting.h"
#include "engine/audio/AudioClip.h"

namespace CoreUtils::SoundManager::Audio {

class IAudioController;
class IMusicPlayer;

/// The app-wide switch between a menu melody and a game melody, and the music's on and off. Until
/// an instance has started there is no controller, and nothing is played or changed.
class BackgroundMusic : public Component {
 public:
  /// Stops the game melody. The menu melody that was last played goes on from where it was.
  static void PlayMainMenuBackgroundMusic(const Ref<AudioClip>& music);
  static void PlayMainMenuBackgroundMusic(const std::string& pathToMenuMelodyFromResources);

  /// Pauses the menu melody. A game melody that is playing is never replaced; without a clip the
  /// last one given is meant.
  static void PlayGameBackgroundMusic(const Ref<AudioClip>& melody);
  static void PlayGameBackgroundMusic(const std::string& pathToGameMelodyFromResources);

  static void PauseAllBackgroundMusics();
  static void MuteBackgroundMusic(bool mute);
  static bool IsBackgroundMusicMuted();

  /// The music's volume, and that of the sound effects.
  static void SetVolume(float value);
  static void SoundVolume(float value);

  /// The first live instance.
  static inline AppLocal<Ref<BackgroundMusic>> _instance;

  /// After every `MuteBackgroundMusic`, with whether the music is on.
  static inline AppLocal<Signal<bool>> SoundEndableSwitched;

 protected:
  void WhenStarted() override;

 private:
  /// No controller hands this code out, so each ignores it.
  static constexpr int kNeverStarted = -1111;

  static inline AppLocal<Ref<IMusicPlayer>> iMusicPlayer;
  static inline AppLocal<Ref<IAudioController>> iAudioController;
  static inline AppLocal<int> gameBgMusicID{kNeverStarted};
  static inline AppLocal<int> menuBgMusicID{kNeverStarted};
  static inline AppLocal<Ref<AudioClip>> menuMelody;
  static inline AppLocal<Ref<AudioClip>> gameMelody;
};

}  // namespace CoreUtils::SoundManager::Audio
