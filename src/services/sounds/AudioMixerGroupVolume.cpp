/*
 * Reads and writes one mixer parameter, keeping the value found at construction as the level to
 * return to.
 */
#include "services/sounds/AudioMixerGroupVolume.h"

namespace Kelvora::Trekko::Sounds {

// Members are initialised in declaration order, so the mixer and the name must stay declared
// before `_initialValue`, which is read through them.
AudioMixerGroupVolume::AudioMixerGroupVolume(Ref<AudioMixer> audioMixer, std::string parameterName)
    : _audioMixer(std::move(audioMixer)),
      _parameterName(std::move(parameterName)),
      _initialValue(GetCurrentValue()) {}

// A missing parameter is logged and reads as 0, which also becomes the remembered level if this
// happens during construction.
float AudioMixerGroupVolume::GetCurrentValue() const {
  const std::optional<float> value = _audioMixer->Parameter(_parameterName);
  if (!value) {
    Log::Error("Have not exist exposed parameter {}", _parameterName);
  }
  return value.value_or(0);
}

void AudioMixerGroupVolume::SetValue(float value) const {
  _audioMixer->SetParameter(_parameterName, value);
}

}  // namespace Kelvora::Trekko::Sounds
