/*
 * Plays each clip on an audio source of its own, added to one host object, and returns a code by
 * which the clip can be stopped, paused or resumed. A map keeps the source under that code with
 * its kind and requested volume, from which `VolumeOf` works out the loudness again whenever a
 * setting changes. Sources that have played to their end stay until the next clip starts. Codes
 * that are not in the map are ignored. Nothing may be started after `Dispose`, which gives up the
 * host.
 */
#include "foundations/audio/AudioController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "foundations/audio/AudioPresenter.h"

namespace CoreUtils::SoundManager::Audio {
namespace {

constexpr const char* kHostName = "AUDIO";

// An object that already has the name is reused, and gets a presenter only if it lacks one, so a
// second controller shares the host of the first.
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

AudioController::AudioController() : presenter(FindOrCreatePresenter()) {
  presenter->AudioListener = World::Find<AudioListener>();
}

void AudioController::SetSoundEnabled(bool isEnable) {
  if (isEnable != soundEnabled.Value()) {
    soundEnabled.SetValue(isEnable);
    ApplyVolumes();
  }
}

void AudioController::SetMusicEnabled(bool isEnabled) {
  if (isEnabled != musicEnabled.Value()) {
    musicEnabled.SetValue(isEnabled);
    ApplyVolumes();
  }
}

void AudioController::SetSoundVolume(float volume) {
  soundVolume.SetValue(Clamp01(volume));
  ApplyVolumes();
}

void AudioController::SetMusicVolume(float volume) {
  musicVolume.SetValue(Clamp01(volume));
  ApplyVolumes();
}

void AudioController::Dispose() {
  sourceMedia.clear();
  // The member is emptied before the host is destroyed, so a second call finds nothing to do. The
  // sources are components of the host and go with it.
  if (const Ref<AudioPresenter> host = std::exchange(presenter, nullptr)) {
    host->Owner().Destroy();
  }
}

int AudioController::PlayAudioClip2D(const Ref<AudioClip>& clip, float volumeProportion,
                                     bool looped) {
  return Start(clip, looped, {.IsMusic = false, .RequestedVolume = Clamp01(volumeProportion)});
}

int AudioController::PlayMusicClip(const Ref<AudioClip>& clip, float volumeProportion) {
  Log::Info("musicVolume.Value: {}", musicVolume.Value());
  return Start(clip, true, {.IsMusic = true, .RequestedVolume = Clamp01(volumeProportion)});
}

void AudioController::StopPlayingMusicClip(int audioCode) {
  // Taking the entry out of the map makes the code unknown from here on. Sounds and music share
  // the map, so this stops either.
  if (const auto entry = sourceMedia.extract(audioCode)) {
    entry.mapped().Source->Stop();
    entry.mapped().Source->DestroyComponent();
  }
}

void AudioController::PausePlayingClip(int audioCode) {
  if (const auto found = sourceMedia.find(audioCode); found != sourceMedia.end()) {
    found->second.Source->Pause();
    // A paused source is not playing; without this mark `DropEndedSources` would take it for an
    // ended one and destroy it.
    found->second.OnPause = true;
  }
}

void AudioController::ResumeClipIfInPause(int audioCode) {
  if (const auto found = sourceMedia.find(audioCode); found != sourceMedia.end()) {
    found->second.Source->Resume();
    found->second.OnPause = false;
  }
}

bool AudioController::IsMusicClipCodePlaying(int audioCode) const {
  // The first test keeps `at` from throwing for an unknown code.
  return sourceMedia.contains(audioCode) && sourceMedia.at(audioCode).Source->IsPlaying();
}

int AudioController::Start(const Ref<AudioClip>& clip, bool looped, AudioSourceData data) {
  DropEndedSources();
  data.Source = presenter->Owner().Add<AudioSource>();
  data.Source->SetClip(clip);
  data.Source->SetLoop(looped);
  // Set before playing, so that a clip that is switched off is not heard even briefly.
  data.Source->SetVolume(VolumeOf(data));
  data.Source->Play();
  // Counts up before use: the first code is 1, and codes of ended clips are not given out again.
  sourceMedia.emplace(++audioCodeIndex, std::move(data));
  return audioCodeIndex;
}

void AudioController::DropEndedSources() {
  for (auto entry = sourceMedia.begin(); entry != sourceMedia.end();) {
    const AudioSourceData& data = entry->second;
    if (data.OnPause || data.Source->IsPlaying()) {
      ++entry;
    } else {
      data.Source->DestroyComponent();
      // `data` refers into this entry, so its source has to be destroyed before the entry is
      // erased. Erasing returns the next entry, which is why only the other branch steps on.
      entry = sourceMedia.erase(entry);
    }
  }
}

void AudioController::ApplyVolumes() {
  for (const auto& [code, data] : sourceMedia) {
    data.Source->SetVolume(VolumeOf(data));
  }
}

float AudioController::VolumeOf(const AudioSourceData& data) const {
  const SavableValue<bool>& enabled = data.IsMusic ? musicEnabled : soundEnabled;
  const SavableValue<float>& volume = data.IsMusic ? musicVolume : soundVolume;
  // A clip requested at 0.5 with a saved volume of 0.8 plays at 0.4, or at 0 while its kind is
  // switched off.
  return enabled.Value() ? data.RequestedVolume * volume.Value() : 0;
}

}  // namespace CoreUtils::SoundManager::Audio
