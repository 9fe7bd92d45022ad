#include "foundations/audio/AudioController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "foundations/audio/AudioPresenter.h"

namespace CoreUtils::SoundManager::Audio {
namespace {

constexpr const char* kHostName = "AUDIO";

Ref<AudioPresenter> FindOrCreatePresenter() {
  Ref<GameObject> host = World::FindObject(kHostName);
  if (!host) {
    Log::Info("AUDIO NOT FOUND");
    host = GameObject::Create(kHostName);
  }
  const Ref<AudioPresenter> presenter = host->Find<AudioPresenter>();
  return presenter ? presenter : host->Add<AudioPresenter>();
}

}  // namespace

AudioController::AudioController() : _presenter(FindOrCreatePresenter()) {
  _presenter->AudioListener = World::Find<AudioListener>();
}

void AudioController::SetSoundEnabled(bool isEnable) {
  if (isEnable != _soundEnabled.Value()) {
    _soundEnabled.SetValue(isEnable);
    ApplyVolumes();
  }
}

void AudioController::SetMusicEnabled(bool isEnabled) {
  if (isEnabled != _musicEnabled.Value()) {
    _musicEnabled.SetValue(isEnabled);
    ApplyVolumes();
  }
}

void AudioController::SetSoundVolume(float volume) {
  _soundVolume.SetValue(Clamp01(volume));
  ApplyVolumes();
}

void AudioController::SetMusicVolume(float volume) {
  _musicVolume.SetValue(Clamp01(volume));
  ApplyVolumes();
}

void AudioController::Dispose() {
  _sourceMedia.clear();
  if (const Ref<AudioPresenter> presenter = std::exchange(_presenter, nullptr)) {
    presenter->Owner().Destroy();
  }
}

int AudioController::PlayAudioClip2D(const Ref<AudioClip>& clip, float volumeProportion,
                                     bool looped) {
  return Start(clip, looped, {.IsMusic = false, .RequestedVolume = Clamp01(volumeProportion)});
}

int AudioController::PlayMusicClip(const Ref<AudioClip>& clip, float volumeProportion) {
  Log::Info("musicVolume.Value: {}", _musicVolume.Value());
  return Start(clip, true, {.IsMusic = true, .RequestedVolume = Clamp01(volumeProportion)});
}

void AudioController::StopPlayingMusicClip(int audioCode) {
  if (const auto entry = _sourceMedia.extract(audioCode)) {
    entry.mapped().Source->Stop();
    entry.mapped().Source->DestroyComponent();
  }
}

void AudioController::PausePlayingClip(int audioCode) {
  if (const auto found = _sourceMedia.find(audioCode); found != _sourceMedia.end()) {
    found->second.Source->Pause();
    found->second.OnPause = true;
  }
}

void AudioController::ResumeClipIfInPause(int audioCode) {
  if (const auto found = _sourceMedia.find(audioCode); found != _sourceMedia.end()) {
    found->second.Source->Resume();
    found->second.OnPause = false;
  }
}

bool AudioController::IsMusicClipCodePlaying(int audioCode) const {
  return _sourceMedia.contains(audioCode) && _sourceMedia.at(audioCode).Source->IsPlaying();
}

int AudioController::Start(const Ref<AudioClip>& clip, bool looped, AudioSourceData data) {
  DropEndedSources();
  data.Source = _presenter->Owner().Add<AudioSource>();
  data.Source->SetClip(clip);
  data.Source->SetLoop(looped);
  data.Source->SetVolume(VolumeOf(data));
  data.Source->Play();
  _sourceMedia.emplace(++_audioCodeIndex, std::move(data));
  return _audioCodeIndex;
}

void AudioController::DropEndedSources() {
  for (auto entry = _sourceMedia.begin(); entry != _sourceMedia.end();) {
    const AudioSourceData& data = entry->second;
    if (data.OnPause || data.Source->IsPlaying()) {
      ++entry;
    } else {
      data.Source->DestroyComponent();
      entry = _sourceMedia.erase(entry);
    }
  }
}

void AudioController::ApplyVolumes() {
  for (const auto& [code, data] : _sourceMedia) {
    data.Source->SetVolume(VolumeOf(data));
  }
}

float AudioController::VolumeOf(const AudioSourceData& data) const {
  const SavableValue<bool>& enabled = data.IsMusic ? _musicEnabled : _soundEnabled;
  const SavableValue<float>& volume = data.IsMusic ? _musicVolume : _soundVolume;
  return enabled.Value() ? data.RequestedVolume * volume.Value() : 0;
}

}  // namespace CoreUtils::SoundManager::Audio
