#pragma once

#include "minigames/Rehearsal.h"
#include "minigames/newer/frame/Mission.h"

/// The rehearsal of a game of three picks, from the moment when its items have landed.
class NewerStage : public Rehearsal {
 public:
  /// `game` is the name of its folder in the world's.
  NewerStage(const std::string& world, const std::string& game, AppOptions options = {})
      : Rehearsal(world, "minigames/" + world + "/" + game + "/game", std::move(options)) {
    Game().StartMission(0);
    Advance(3);
  }

  static Gameplay::Mission::Mission& Game() { return **Gameplay::Mission::Mission::Instance; }
};
