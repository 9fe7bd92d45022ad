#pragma once

#include "minigames/newer/rewards/PuzzleAnim.h"

namespace Gameplay::Mission {

/// Three things take their places, and a flock flies off one after the other.
class Anim_31 : public PuzzleAnim {
 protected:
  void CheckContent() const override;
  void Finale() override;
  void StartAnim_1(SpriteRenderer& item) override;
  void StartAnim_2(SpriteRenderer& item) override;
  void StartAnim_3(SpriteRenderer& item) override;
};

}  // namespace Gameplay::Mission
