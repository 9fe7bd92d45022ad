/*
 * Turns the saved music and effects settings into mutes on two groups of the mixer. At start it
 * subscribes to the toggles before it begins to load the mixer, so a press during the load is kept
 * in `_musicOn` or `_sfxOn`. Once the mixer is there, the groups are made, the states are applied,
 * and only then is sound marked as ready.
 */
#include "shell/sounds/AudioVolumeSetter.h"

#include "engine/content/Schema.h"
#include "foundations/audio/AudioManager.h"
#include "foundations/preferences/AppPrefs.h"
#include "parents/pages/SettingsController.h"
#include "services/content/AssetAddressHelper.h"
#include "services/sounds/SoundReadyService.h"

namespace Kelvora::Trekko::Sounds {

using CoreUtils::SoundManager::Audio::AudioManager;

void AudioSettings::Describe(Schema<AudioSettings>& schema) {
  schema.Field("Mixer", &AudioSettings::Mixer);
  schema.Field("MusicGroupName", &AudioSettings::MusicGroupName);
  schema.Field("SfxGroupName", &AudioSettings::SfxGroupName);
}

void AudioVolumeSetter::Describe(Schema<AudioVolumeSetter>& schema) {
  schema.Field("_audioSettings", &AudioVolumeSetter::_audioSettings);
}

float AudioVolumeSetter::MusicVolume() {
  return AppPrefs::GetFloat(AppSection::Core, AppStorageKey::MusicVolume, 1);
}

float AudioVolumeSetter::SFXVolume() {
  return AppPrefs::GetFloat(AppSection::Core, AppStorageKey::SfxVolume, 1);
}

void AudioVolumeSetter::OnStarted() {
  SettingsController::OnMusicTogglePressed->Subscribe(this, &AudioVolumeSetter::UpdateMusicVolume);
  SettingsController::OnSFXTogglePressed->Subscribe(this, &AudioVolumeSetter::UpdateSfxVolume);
  ApplyVolumesAsync(DestroyToken());
}

Task<> AudioVolumeSetter::ApplyVolumesAsync(CancellationToken token) {
  const auto mixer = co_await AssetAddressHelper::LoadAssetAsync(_audioSettings->Mixer, token);
  _musicGroupVolume.emplace(mixer, _audioSettings->MusicGroupName);
  _sfxGroupVolume.emplace(mixer, _audioSettings->SfxGroupName);
  // A toggle pressed during the load wins over the saved volume. Without one, a saved 1 means on,
  // while 0.5 would mute the group.
  UpdateMusicVolume(_musicOn.value_or(Approximately(MusicVolume(), 1)));
  UpdateSfxVolume(_sfxOn.value_or(Approximately(SFXVolume(), 1)));
  SoundReadyService::MarkReady();
}

void AudioVolumeSetter::UpdateMusicVolume(bool isOn) {
  _musicOn = isOn;
  // Until the mixer has loaded there is no group to mute; the state kept above is applied then.
  if (_musicGroupVolume) {
    _musicGroupVolume->SetMute(!isOn);
  }
}

void AudioVolumeSetter::UpdateSfxVolume(bool isOn) {
  _sfxOn = isOn;
  if (_sfxGroupVolume) {
    _sfxGroupVolume->SetMute(!isOn);
  }
  // There is none when the app began in another scene than the intro.
  if (AudioManager::audioController) {
    AudioManager::audioController->SetSoundEnabled(isOn);
  }
}

}  // namespace Kelvora::Trekko::Sounds
