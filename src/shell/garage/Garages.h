#pragma once

#include "engine/Scripting.h"

namespace engine {
class Button;
}

/// Starts the run, once.
class Garages : public Component {
 public:
  static void Describe(Schema<Garages>& schema);

  void StartGame() const;

 private:
  Ref<Button> _startButton;
};
