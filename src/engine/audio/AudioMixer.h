#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/content/Asset.h"

namespace engine {

enum class MixerGroup { Music, Effects };

/// The levels of the sound-event player's music and effects, as named parameters in decibels.
/// Loading a mixer puts it in charge for the rest of the app.
class AudioMixer : public DataAsset {
 public:
  /// This level and all below it are silence.
  static constexpr float kSilentDecibels = -80;

  static void Describe(Schema<AudioMixer>& schema);
  static Ref<AudioMixer> Load(const std::string& address);

  /// The factor on a group's volume; 1 until a mixer is loaded.
  static float GainOf(MixerGroup group);

  /// Empty, or false, when the mixer has no such parameter.
  std::optional<float> Parameter(const std::string& name) const;
  bool SetParameter(const std::string& name, float decibels);

 private:
  struct Group {
    static void Describe(Schema<Group>& schema);

    std::string parameter;
    float decibels = 0;
  };

  std::map<MixerGroup, Group> _groups;
};

}  // namespace engine
