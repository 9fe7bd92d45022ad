#pragma once

#include "minigames/newer/rewards/PuzzleAnim.h"

namespace Gameplay::Mission {

/// Three pieces complete a house, and everyone around it answers in their own time.
class Anim_15 : public PuzzleAnim {
 public:
  Anim_15() : PuzzleAnim(0.5F) {}

 protected:
  void CheckContent() const override;
  void Finale() override;
  void StartAnim_1(SpriteRenderer& item) override;
  void StartAnim_2(SpriteRenderer& item) override;
  void StartAnim_3(SpriteRenderer& item) override;
};

}  // namespace Gameplay::Mission
