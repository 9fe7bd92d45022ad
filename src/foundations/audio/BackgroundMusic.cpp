/*
 * Switches between menu and game music on one shared player. The menu's clip is paused while the
 * game's plays and carries on if the same melody is asked for again, whereas the game's clip is
 * stopped on the way back to the menu. The codes returned by the player are kept to reach both
 * clips later. Requests to play do nothing while there is no player.
 */
#include "foundations/audio/BackgroundMusic.h"

#include "engine/content/Assets.h"
#include "foundations/audio/AudioManager.h"

namespace CoreUtils::SoundManager::Audio {

void BackgroundMusic::WhenStarted() {
  if (!iMusicPlayer) {
    // One controller seen through two interfaces. `AudioManager` creates it on waking, so that has
    // to happen before this.
    iMusicPlayer = *AudioManager::audioController;
    iAudioController = *AudioManager::audioController;
  }
  if (!_instance) {
    _instance = this;
  }
}

void BackgroundMusic::PlayMainMenuBackgroundMusic(const Ref<AudioClip>& music) {
  if (!music || !iMusicPlayer) {
    return;
  }
  iMusicPlayer->StopPlayingMusicClip(*gameBgMusicID);
  if (music == *menuMelody) {
    // The paused clip goes on from where it was, and its code stays valid.
    iMusicPlayer->ResumeClipIfInPause(*menuBgMusicID);
    return;
  }
  iMusicPlayer->StopPlayingMusicClip(*menuBgMusicID);
  menuMelody = music;
  menuBgMusicID = iMusicPlayer->PlayMusicClip(music, 1);
}

void BackgroundMusic::PlayMainMenuBackgroundMusic(
    const std::string& pathToMenuMelodyFromResources) {
  PlayMainMenuBackgroundMusic(Assets::TryLoad<AudioClip>(pathToMenuMelodyFromResources));
}

void BackgroundMusic::PlayGameBackgroundMusic(const Ref<AudioClip>& melody) {
  // A null melody, such as from a path that fails to load, means the previous game melody.
  if (melody) {
    gameMelody = melody;
  }
  if (!gameMelody || !iMusicPlayer) {
    return;
  }
  // Comes before the early return below, so the menu's music falls silent even when the game's is
  // already playing.
  iMusicPlayer->PausePlayingClip(*menuBgMusicID);
  if (iMusicPlayer->IsMusicClipCodePlaying(*gameBgMusicID)) {
    return;
  }
  // A paused one could never be reached again once its code is replaced.
  iMusicPlayer->StopPlayingMusicClip(*gameBgMusicID);
  gameBgMusicID = iMusicPlayer->PlayMusicClip(*gameMelody, 1);
}

void BackgroundMusic::PlayGameBackgroundMusic(const std::string& pathToGameMelodyFromResources) {
  PlayGameBackgroundMusic(Assets::TryLoad<AudioClip>(pathToGameMelodyFromResources));
}

void BackgroundMusic::PauseAllBackgroundMusics() {
  if (iMusicPlayer) {
    iMusicPlayer->PausePlayingClip(*menuBgMusicID);
    iMusicPlayer->PausePlayingClip(*gameBgMusicID);
  }
}

void BackgroundMusic::MuteBackgroundMusic(bool mute) {
  if (iAudioController) {
    iAudioController->SetMusicEnabled(!mute);
  }
  // Listeners get the state as read back, true for audible. Without a controller that is true
  // whatever was asked for, as music then counts as not muted.
  SoundEndableSwitched->Emit(!IsBackgroundMusicMuted());
}

bool BackgroundMusic::IsBackgroundMusicMuted() {
  return iAudioController && !iAudioController->IsMusicEnabled();
}

void BackgroundMusic::SetVolume(float value) {
  if (iAudioController) {
    iAudioController->SetMusicVolume(value);
  }
}

void BackgroundMusic::SoundVolume(float value) {
  if (iAudioController) {
    iAudioController->SetSoundVolume(value);
  }
}

}  // namespace CoreUtils::SoundManager::Audio
