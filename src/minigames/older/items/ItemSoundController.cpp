/*
 * Plays the sound of putting an item down as an interface sound. Owners whose controller is
 * optional go through the free function, which checks the reference before calling it.
 */
#include "minigames/older/items/ItemSoundController.h"

#include "engine/audio/SoundEventPlayer.h"
#include "engine/content/Schema.h"

void ItemSoundController::Describe(Schema<ItemSoundController>& schema) {
  schema.Field("_putSound", &ItemSoundController::_putSound);
  schema.Shorthand("_putSound");
  schema.Action("PlayPut", &ItemSoundController::PlayPut);
}

void ItemSoundController::PlayPut() const {
  SoundEventPlayer::PlayInterface(_putSound);
}

void PlayPutSound(const Ref<ItemSoundController>& controller) {
  if (controller) {
    controller->PlayPut();
  }
}
