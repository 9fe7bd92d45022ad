#pragma once

#include "engine/Scripting.h"
#include "engine/content/Event.h"

/// Marks the collider that trails the camera and tells things that they have been left behind.
class Teleport : public Component {
 public:
  static bool Marks(const Collider& collider);
};

/// Tells the content that its trigger has been left behind.
class TeleportTrigger : public Component {
 public:
  static void Describe(Schema<TeleportTrigger>& schema);

  Event<> OnTouched;

 protected:
  void WhenTriggerEntered(Collider& other) override;
};

/// Destroys its parent when its trigger has been left behind.
class Destroyer : public Component {
 protected:
  void WhenTriggerEntered(Collider& other) override;
};
