/*
 * Turns the decibels of named parameters into the factor by which the sound-event player
 * multiplies its volumes. `GainOf` looks at the mixer loaded last each time it is asked, so a
 * changed parameter also reaches sounds that are already playing.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>

#include "engine/content/Schema.h"
#include "engine/core/AppLocal.h"

namespace engine {
namespace {

constexpr float kDecibelsPerDecade = 20;

const AppLocal<Ref<AudioMixer>> kInCharge;

}  // namespace

void AudioMixer::Group::Describe(Schema<Group>& schema) {
  schema.Field("parameter", &Group::parameter);
  schema.Field("decibels", &Group::decibels);
}

void AudioMixer::Describe(Schema<AudioMixer>& schema) {
  schema.Field("groups", &AudioMixer::_groups);
}

Ref<AudioMixer> AudioMixer::Load(const std::string& address) {
  // A wrong type throws before the change of mixer, so the earlier one stays in charge.
  const Ref<AudioMixer> mixer = DataAsset::Load(address).As<AudioMixer>();
  if (!mixer) {
    throw ContentError("'" + address + "' is not an AudioMixer");
  }
  *kInCharge = mixer;
  return mixer;
}

float AudioMixer::GainOf(MixerGroup group) {
  const float decibels = kInCharge ? kInCharge->_groups[group].decibels : 0;
  // 0 decibels give 1, and -20 give 0.1. At -80 the formula would still leave 0.0001, hence the
  // explicit 0.
  return decibels <= kSilentDecibels ? 0 : std::pow(10.0F, decibels / kDecibelsPerDecade);
}

std::optional<float> AudioMixer::Parameter(const std::string& name) const {
  for (const auto& [kind, group] : _groups) {
    if (group.parameter == name) {
      return group.decibels;
    }
  }
  return std::nullopt;
}

bool AudioMixer::SetParameter(const std::string& name, float decibels) {
  // There is no early exit: groups that share a parameter name all get the level.
  for (auto& [kind, group] : _groups) {
    if (group.parameter == name) {
      group.decibels = decibels;
    }
  }
  return Parameter(name).has_value();
}

}  // namespace engine
