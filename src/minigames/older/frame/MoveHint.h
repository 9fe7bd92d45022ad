#pragma once

#include "minigames/stage/HandHint.h"

/// The hand of a drag-and-drop game: it shows one of the moves that would be right just now.
class MoveHint : public HandHint {
 protected:
  std::optional<Gesture> NextGesture() const override;
};
