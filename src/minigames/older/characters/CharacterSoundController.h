#pragma once

#include "engine/Scripting.h"
#include "engine/audio/SoundEvent.h"

/// Holds the five sounds of a character, for content to play.
class CharacterSoundController : public Component {
 public:
  static void Describe(Schema<CharacterSoundController>& schema);

  void PlayAppear() const;
  void PlayHello() const;
  void PlayDisappear() const;
  void PlayRight() const;
  void PlayWrong() const;

 private:
  Ref<SoundEvent> _appearSound;
  Ref<SoundEvent> _helloSound;
  Ref<SoundEvent> _disappearSound;
  Ref<SoundEvent> _rightSound;
  Ref<SoundEvent> _wrongSound;
};
