#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class Voice;

/// Plays a clip, outside the mixer, for as long as its object is active.
class AudioSource : public Component {
 public:
  static void Describe(Schema<AudioSource>& schema);

  const Ref<AudioClip>& Clip() const { return _clip; }

  /// These two hold from the next `Play`.
  void SetClip(Ref<AudioClip> clip) { _clip = std::move(clip); }
  void SetLoop(bool loop) { _loop = loop; }

  /// From 0 to 1.
  float Volume() const { return _volume; }
  void SetVolume(float volume);

  /// From the beginning. Without a clip nothing plays.
  void Play();
  void Pause();
  void Resume();
  void Stop();
  bool IsPlaying() const;

  /// Plays another clip to its end, or the component's, over whatever is playing.
  void PlayOnce(const Ref<AudioClip>& clip);

 protected:
  void WhenDisabled() override { Stop(); }

 private:
  Ref<AudioClip> _clip;
  float _volume = 1;
  bool _loop = false;
  Ref<Voice> _voice;
};

}  // namespace engine
