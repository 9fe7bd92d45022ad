/*
 * Emits `OnDetected` on each entry of a collider tagged "Player"; listeners that want one hit must
 * unsubscribe.
 */
#include "run/finish/PlayerTrigger.h"

#include "engine/content/Schema.h"
#include "engine/physics/Collider.h"

void PlayerTrigger::Describe(Schema<PlayerTrigger>& schema) {
  schema.Field("OnDetected", &PlayerTrigger::OnDetected);
}

void PlayerTrigger::WhenTriggerEntered(Collider& other) {
  if (other.HasTag("Player")) {
    OnDetected.Emit();
  }
}
