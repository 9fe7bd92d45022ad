#pragma once

#include <functional>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/SoundEvent.h"

namespace engine {

class GameObject;
class Voice;

enum class Ending { FadeOut, AtOnce };

/// Plays sound events through the mixer: for the interface, at an object, or as music. They go on
/// across scene loads, but a loop at an object ends with it. An empty event plays nothing, and a
/// loop that is already playing in the same place is not started again.
class SoundEventPlayer {
 public:
  /// The delay is in seconds of unscaled time.
  static void PlayInterface(const Ref<SoundEvent>& event, float delay = 0);
  static void StopInterface(const Ref<SoundEvent>& event, Ending ending = Ending::FadeOut);
  static void StopAllInterface(Ending ending = Ending::FadeOut);

  static void PlayAt(const Ref<SoundEvent>& event, GameObject& owner);
  static void StopAt(const Ref<SoundEvent>& event, GameObject& owner,
                     Ending ending = Ending::FadeOut);
  static void StopAllAt(GameObject& owner, Ending ending = Ending::FadeOut);

  /// Fades all other music out.
  static void PlayMusic(const Ref<SoundEvent>& event);
  static void StopMusic(const Ref<SoundEvent>& event, Ending ending = Ending::FadeOut);
  static bool IsMusicPlaying(const Ref<SoundEvent>& event);

  /// Music included.
  static void StopEverything(Ending ending = Ending::FadeOut);

 private:
  /// Where an event is played. The interface is the effects without an owner.
  struct Place {
    MixerGroup group = MixerGroup::Effects;
    Ref<GameObject> owner;

    bool operator==(const Place&) const = default;
  };

  struct Instance {
    Ref<SoundEvent> event;
    Place place;
    Ref<Voice> voice;
  };

  static std::vector<Instance>& Instances();
  static std::vector<Ref<Voice>> PlayingVoices(const Ref<SoundEvent>& event, const Place& place);
  static void Play(const Ref<SoundEvent>& event, const Place& place, float delay = 0);
  static void Stop(const Ref<SoundEvent>& event, const Place& place, Ending ending);
  static void StopIf(Ending ending, const std::function<bool(const Instance&)>& matches);

  std::vector<Instance> _instances;
};

}  // namespace engine
