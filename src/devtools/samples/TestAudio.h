#pragma once

#include <vector>

#include "engine/Scripting.h"
#include "foundations/audio/IAudioPlayer.h"

/// A sample menu's music, and its way into the sample game.
class TestAudio : public Component {
 public:
  static void Describe(Schema<TestAudio>& schema);

  static void PlayMenuBgMusic();
  static void ChangeSceneToGame();
};

/// A sample game's music and sound effects.
class TestGameAudio : public Component {
 public:
  static void Describe(Schema<TestGameAudio>& schema);

  static void PlayGameBgMusic();
  static void PlayMenuBgMusic() { TestAudio::PlayMenuBgMusic(); }
  void PlayRandomSoundEffect() const;

  std::vector<Ref<AudioClip>> sounds;

 protected:
  void WhenStarted() override;

 private:
  Ref<CoreUtils::SoundManager::Audio::IAudioPlayer> _audioPlayer;
};
