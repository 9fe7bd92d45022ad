/*
 * Plays sample menu and game music through BackgroundMusic, and random sound effects through the
 * shared audio player. The menu component also loads the game scene, where the other component can
 * play either melody.
 */
#include "devtools/samples/TestAudio.h"

#include "engine/content/Scenes.h"
#include "engine/content/Schema.h"
#include "engine/core/Random.h"
#include "foundations/audio/AudioManager.h"
#include "foundations/audio/BackgroundMusic.h"

using CoreUtils::SoundManager::Audio::AudioManager;
using CoreUtils::SoundManager::Audio::BackgroundMusic;

void TestAudio::Describe(Schema<TestAudio>& schema) {
  schema.Action("PlayMenuBgMusic", &TestAudio::PlayMenuBgMusic);
  schema.Action("ChangeSceneToGame", &TestAudio::ChangeSceneToGame);
}

void TestAudio::PlayMenuBgMusic() {
  BackgroundMusic::PlayMainMenuBackgroundMusic("sounds/menu-melody");
}

void TestAudio::ChangeSceneToGame() {
  Scenes::Load("GameTest");
}

void TestGameAudio::Describe(Schema<TestGameAudio>& schema) {
  schema.Field("sounds", &TestGameAudio::sounds);
  schema.Action("PlayGameBgMusic", &TestGameAudio::PlayGameBgMusic);
  schema.Action("PlayMenuBgMusic", &TestGameAudio::PlayMenuBgMusic);
  schema.Action("PlayRandomSoundEffect", &TestGameAudio::PlayRandomSoundEffect);
}

void TestGameAudio::PlayGameBgMusic() {
  BackgroundMusic::PlayGameBackgroundMusic("sounds/game-melody");
}

void TestGameAudio::PlayRandomSoundEffect() const {
  // An empty list has nothing to pick from, so the press is silently ignored.
  if (!sounds.empty()) {
    _audioPlayer->PlayAudioClip2D(Random::Shared().Pick(sounds), 1, /*looped=*/false);
  }
}

// Fetched once, at the start: the audio manager must have its controller by then, and
// PlayRandomSoundEffect must not run earlier.
void TestGameAudio::WhenStarted() {
  _audioPlayer = *AudioManager::audioController;
}
