/*
 * Reacts when a collider marked with Teleport enters a trigger, either by emitting an event or by
 * destroying an object.
 */
#include "run/despawn/Teleport.h"

#include "engine/content/Schema.h"
#include "engine/physics/Collider.h"

bool Teleport::Marks(const Collider& collider) {
  return static_cast<bool>(collider.Owner().Find<Teleport>());
}

void TeleportTrigger::Describe(Schema<TeleportTrigger>& schema) {
  schema.Field("OnTouched", &TeleportTrigger::OnTouched);
}

void TeleportTrigger::WhenTriggerEntered(Collider& other) {
  if (Teleport::Marks(other)) {
    OnTouched.Emit();
  }
}

void Destroyer::WhenTriggerEntered(Collider& other) {
  if (Teleport::Marks(other)) {
    // Destroys the parent and not just the trigger, so the object needs one.
    Owner().Parent()->Destroy();
  }
}
