#pragma once

#include "engine/Scripting.h"

namespace engine {
class Button;
}

/// Starts the run, once, unless the run cannot be built.
class Garages : public Component {
 public:
  static void Describe(Schema<Garages>& schema);

  void StartGame();

 private:
  Routine StartRun();

  Ref<Button> _startButton;
};
