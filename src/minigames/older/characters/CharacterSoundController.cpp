/*
 * Exposes five sounds as fields and five matching actions, so that content can both choose a
 * character's sounds and decide when they play. The actions share no state and can be called in
 * any order.
 */
#include "minigames/older/characters/CharacterSoundController.h"

#include "engine/audio/SoundEventPlayer.h"
#include "engine/content/Schema.h"

void CharacterSoundController::Describe(Schema<CharacterSoundController>& schema) {
  // These strings are the names that content uses, so renaming a member is harmless while changing
  // its string breaks existing content.
  schema.Field("_appearSound", &CharacterSoundController::_appearSound);
  schema.Field("_helloSound", &CharacterSoundController::_helloSound);
  schema.Field("_disappearSound", &CharacterSoundController::_disappearSound);
  schema.Field("_rightSound", &CharacterSoundController::_rightSound);
  schema.Field("_wrongSound", &CharacterSoundController::_wrongSound);
  // Actions are bound by name too, and need the same care.
  schema.Action("PlayAppear", &CharacterSoundController::PlayAppear);
  schema.Action("PlayHello", &CharacterSoundController::PlayHello);
  schema.Action("PlayDisappear", &CharacterSoundController::PlayDisappear);
  schema.Action("PlayRight", &CharacterSoundController::PlayRight);
  schema.Action("PlayWrong", &CharacterSoundController::PlayWrong);
}

void CharacterSoundController::PlayAppear() const {
  SoundEventPlayer::PlayInterface(_appearSound);
}

void CharacterSoundController::PlayHello() const {
  SoundEventPlayer::PlayInterface(_helloSound);
}

void CharacterSoundController::PlayDisappear() const {
  SoundEventPlayer::PlayInterface(_disappearSound);
}

void CharacterSoundController::PlayRight() const {
  SoundEventPlayer::PlayInterface(_rightSound);
}

void CharacterSoundController::PlayWrong() const {
  SoundEventPlayer::PlayInterface(_wrongSound);
}
