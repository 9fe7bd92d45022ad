#pragma once

#include "engine/Scripting.h"
#include "engine/audio/SoundEvent.h"

/// The driver's voice.
class EmotionSound : public Component {
 public:
  static void Describe(Schema<EmotionSound>& schema);

  /// The sound that goes with an animation, if it has one.
  void Play(std::string_view name) const;

 protected:
  void WhenStarted() override { _playEmotion = true; }
  void WhenEnabled() override;
  void WhenTriggerEntered(Collider& other) override;

 private:
  Ref<SoundEvent> SoundOf(std::string_view name) const;

  Ref<SoundEvent> _carFunSound;
  Ref<SoundEvent> _carSlowlySound;
  Ref<SoundEvent> _carStopSound;
  Ref<SoundEvent> _finishJumpSound;
  Ref<SoundEvent> _finishFunSound;
  Ref<SoundEvent> _finishIdleSound;
  /// The driver cheers on coming back, but not on first appearing.
  bool _playEmotion = false;
};
