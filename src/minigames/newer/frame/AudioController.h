#pragma once

#include "engine/Scripting.h"

namespace engine {
class SoundEvent;
}

namespace Gameplay::Mission {

/// Plays a mini-game's sounds. Content calls it `MissionAudioController`.
class AudioController : public Component {
 public:
  static inline AppLocal<Ref<AudioController>> Instance;

  static void Describe(Schema<AudioController>& schema);

  static void PlayShot(const Ref<SoundEvent>& sound);
  static void PlayShotDelay(const Ref<SoundEvent>& sound, float delay);
  void PlayAppear() const;
  void PlayClick() const;
  /// Does nothing while the last wrong sound is still heard.
  Routine PlayWrong();

 protected:
  void WhenAwake() override;

 private:
  Ref<SoundEvent> _appear;
  Ref<SoundEvent> _wrong;
  Ref<SoundEvent> _click;
  float _wrongTime = 0;
  bool _wrongIsPlay = false;
};

}  // namespace Gameplay::Mission
