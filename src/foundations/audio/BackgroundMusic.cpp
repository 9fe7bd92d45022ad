#include "foundations/audio/BackgroundMusic.h"

#include "engine/content/Assets.h"
#include "foundations/audio/AudioManager.h"

namespace CoreUtils::SoundManager::Audio {

void BackgroundMusic::WhenStarted() {
  if (!_iMusicPlayer) {
    _iMusicPlayer = *AudioManager::audioController;
    _iAudioController = *AudioManager::audioController;
  }
  if (!_instance) {
    _instance = this;
  }
}

void BackgroundMusic::PlayMainMenuBackgroundMusic(const Ref<AudioClip>& music) {
  if (!music || !_iMusicPlayer) {
    return;
  }
  _iMusicPlayer->StopPlayingMusicClip(*_gameBgMusicID);
  if (music == *_menuMelody) {
    _iMusicPlayer->ResumeClipIfInPause(*_menuBgMusicID);
    return;
  }
  _iMusicPlayer->StopPlayingMusicClip(*_menuBgMusicID);
  _menuMelody = music;
  _menuBgMusicID = _iMusicPlayer->PlayMusicClip(music, 1);
}

void BackgroundMusic::PlayMainMenuBackgroundMusic(
    const std::string& pathToMenuMelodyFromResources) {
  PlayMainMenuBackgroundMusic(Assets::TryLoad<AudioClip>(pathToMenuMelodyFromResources));
}

void BackgroundMusic::PlayGameBackgroundMusic(const Ref<AudioClip>& melody) {
  if (melody) {
    _gameMelody = melody;
  }
  if (!_gameMelody || !_iMusicPlayer) {
    return;
  }
  _iMusicPlayer->PausePlayingClip(*_menuBgMusicID);
  if (_iMusicPlayer->IsMusicClipCodePlaying(*_gameBgMusicID)) {
    return;
  }
  // A paused one could never be reached again once its code is replaced.
  _iMusicPlayer->StopPlayingMusicClip(*_gameBgMusicID);
  _gameBgMusicID = _iMusicPlayer->PlayMusicClip(*_gameMelody, 1);
}

void BackgroundMusic::PlayGameBackgroundMusic(const std::string& pathToGameMelodyFromResources) {
  PlayGameBackgroundMusic(Assets::TryLoad<AudioClip>(pathToGameMelodyFromResources));
}

void BackgroundMusic::PauseAllBackgroundMusics() {
  if (_iMusicPlayer) {
    _iMusicPlayer->PausePlayingClip(*_menuBgMusicID);
    _iMusicPlayer->PausePlayingClip(*_gameBgMusicID);
  }
}

void BackgroundMusic::MuteBackgroundMusic(bool mute) {
  if (_iAudioController) {
    _iAudioController->SetMusicEnabled(!mute);
  }
  SoundEndableSwitched->Emit(!IsBackgroundMusicMuted());
}

bool BackgroundMusic::IsBackgroundMusicMuted() {
  return _iAudioController && !_iAudioController->IsMusicEnabled();
}

void BackgroundMusic::SetVolume(float value) {
  if (_iAudioController) {
    _iAudioController->SetMusicVolume(value);
  }
}

void BackgroundMusic::SoundVolume(float value) {
  if (_iAudioController) {
    _iAudioController->SetSoundVolume(value);
  }
}

}  // namespace CoreUtils::SoundManager::Audio
