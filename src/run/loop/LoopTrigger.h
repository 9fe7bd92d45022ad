#pragma once

#include "engine/Scripting.h"

/// Switches a collider of a loop as the vehicle passes.
class LoopTrigger : public Component {
 public:
  static void Describe(Schema<LoopTrigger>& schema);

 protected:
  void WhenTriggerEntered(Collider& other) override;

 private:
  Ref<Collider> _collider;
  bool _turnOn = false;
};
