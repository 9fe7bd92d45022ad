#pragma once

#include <optional>
#include <string>

#include "foundations/singleton/ComponentSingleton.h"
#include "services/sounds/AudioMixerGroupVolume.h"

namespace Kelvora::Trekko::Sounds {

/// The game's mixer, and the names of its two volume parameters.
struct AudioSettings : DataAsset {
  static void Describe(Schema<AudioSettings>& schema);

  AssetReference<AudioMixer> Mixer;
  std::string MusicGroupName;
  std::string SfxGroupName;
};

/// Applies the parents' switches for music and effects, and then opens the `SoundReadyService`.
class AudioVolumeSetter : public ComponentSingleton<AudioVolumeSetter> {
 public:
  static void Describe(Schema<AudioVolumeSetter>& schema);

  /// As saved: 1 is on, and all else is off.
  static float MusicVolume();
  static float SFXVolume();

  /// A switch that comes before the mixer has loaded is applied when it has.
  void UpdateMusicVolume(bool isOn);
  void UpdateSfxVolume(bool isOn);

 protected:
  void OnStarted() override;

 private:
  Task<> ApplyVolumesAsync(CancellationToken token);

  Ref<AudioSettings> _audioSettings;
  std::optional<AudioMixerGroupVolume> _musicGroupVolume;
  std::optional<AudioMixerGroupVolume> _sfxGroupVolume;

  /// Empty until first switched.
  std::optional<bool> _musicOn;
  std::optional<bool> _sfxOn;
};

}  // namespace Kelvora::Trekko::Sounds

using Kelvora::Trekko::Sounds::AudioVolumeSetter;
