#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

/// A sound with its manner of playing, for the `SoundEventPlayer`. The address of a plain clip
/// loads as an event with that clip and the defaults.
class SoundEvent : public DataAsset {
 public:
  static void Describe(Schema<SoundEvent>& schema);
  static Ref<SoundEvent> Load(const std::string& address);

  /// Of its longest clip, in seconds.
  float Length() const;

  /// It loops when its clips are loops.
  bool IsLoop() const { return _clips.front()->IsLoop(); }

 private:
  friend class SoundEventPlayer;

  void CheckClips() const;
  Ref<AudioClip> NextClip();

  std::vector<Ref<AudioClip>> _clips;  ///< Played in turn.
  float _volume = 1;
  float _fadeIn = 0;
  float _fadeOut = 0.3F;
  float _range = 0;  ///< World units from the listener at which it is silent; 0 for no limit.
  std::size_t _turn = 0;
};

}  // namespace engine
