#pragma once

#include "engine/Scripting.h"

/// Sets off a few bursts all over the screen, one after another.
class Firework : public Component {
 public:
  static void Describe(Schema<Firework>& schema);

 protected:
  void WhenStarted() override { SetOff(); }

 private:
  Routine SetOff();

  Ref<Template> _fireworkParticle;
  /// Seconds before each burst.
  float _wait = 1;
};
