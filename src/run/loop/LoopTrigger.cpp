/*
 * Sets one collider to the fixed state `_turnOn` whenever the player enters, so passing again
 * changes nothing more.
 */
#include "run/loop/LoopTrigger.h"

#include "engine/content/Schema.h"
#include "engine/physics/Collider.h"

void LoopTrigger::Describe(Schema<LoopTrigger>& schema) {
  schema.Field("_collider", &LoopTrigger::_collider);
  schema.Field("_turnOn", &LoopTrigger::_turnOn);
}

void LoopTrigger::WhenTriggerEntered(Collider& other) {
  if (other.HasTag("Player")) {
    _collider->SetEnabled(_turnOn);
  }
}
