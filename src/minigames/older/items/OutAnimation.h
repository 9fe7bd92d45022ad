#pragma once

#include <vector>

#include "engine/Scripting.h"

/// Sends an item that is no longer needed straight up or down, out of the game.
class OutAnimation : public Component {
 public:
  static void Describe(Schema<OutAnimation>& schema);

  Routine Out();

 private:
  void Diseble() { Owner().SetActive(false); }

  std::vector<Ref<GameObject>> _transforms;  ///< It goes to the height of the first.
  float _timeWait = 0;
};
