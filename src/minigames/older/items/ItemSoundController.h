#pragma once

#include "engine/Scripting.h"
#include "engine/audio/SoundEvent.h"

/// Holds the sound of putting an item in its place.
class ItemSoundController : public Component {
 public:
  static void Describe(Schema<ItemSoundController>& schema);

  void PlayPut() const;

 private:
  Ref<SoundEvent> _putSound;
};

/// Does nothing for an item that has no controller.
void PlayPutSound(const Ref<ItemSoundController>& controller);
