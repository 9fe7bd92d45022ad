/*
 * Remembers the object that last entered the trigger, also after it has left, and plays the
 * "wrong" track on it if it has a MissionAnim.
 */
#include "minigames/older/items/WrongAnimation.h"

#include "engine/content/Schema.h"
#include "engine/physics/Collider.h"
#include "minigames/older/characters/MissionAnim.h"

void WrongAnimation::Describe(Schema<WrongAnimation>& schema) {
  schema.Action("Wrong", &WrongAnimation::Wrong);
}

void WrongAnimation::WhenTriggerEntered(Collider& other) {
  _gameObject = other.Owner();
}

void WrongAnimation::Wrong() {
  if (const Ref<MissionAnim> character = _gameObject ? _gameObject->Find<MissionAnim>() : nullptr) {
    character->PlayEventTrack("wrong");
  }
}
