#pragma once

#include <string>

#include "engine/Scripting.h"

/// The changes of scene that content wires to buttons and to the back key.
class NextScene : public Component {
 public:
  static void Describe(Schema<NextScene>& schema);

  void LoadSceneByName(const std::string& name) const;

  /// Leaves a run for the garage.
  void ExitGameplay() const;
};
