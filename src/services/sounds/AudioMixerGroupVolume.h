#pragma once

#include <string>

#include "engine/Scripting.h"
#include "engine/audio/AudioMixer.h"

namespace Kelvora::Trekko::Sounds {

/// One volume parameter of the mixer, in decibels, which remembers the level that it began with.
class AudioMixerGroupVolume {
 public:
  static constexpr float MIN_VOLUME_DB = AudioMixer::kSilentDecibels;

  AudioMixerGroupVolume(Ref<AudioMixer> audioMixer, std::string parameterName);

  float GetCurrentValue() const;
  void SetValue(float value) const;
  void ResetValue() const { SetValue(_initialValue); }
  void SetMute(bool isMute) const { SetValue(isMute ? MIN_VOLUME_DB : _initialValue); }

 private:
  Ref<AudioMixer> _audioMixer;
  std::string _parameterName;
  float _initialValue;
};

}  // namespace Kelvora::Trekko::Sounds
