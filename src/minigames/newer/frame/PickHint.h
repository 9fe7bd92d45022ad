#pragma once

#include "minigames/stage/HandHint.h"

namespace Gameplay::Mission {

/// The hand of a game of three picks: it taps the wanted item, or takes it to its target.
class PickHint : public HandHint {
 protected:
  std::optional<Gesture> NextGesture() const override;
};

}  // namespace Gameplay::Mission
