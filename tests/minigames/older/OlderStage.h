#pragma once

#include "minigames/Rehearsal.h"
#include "minigames/older/frame/EndMission.h"

/// The rehearsal of a drag-and-drop game.
class OlderStage : public Rehearsal {
 public:
  using Rehearsal::Rehearsal;

  EndMission& Game() const { return *Root().FindInChildren<EndMission>(); }
};
