#pragma once

#include "minigames/newer/rewards/FigureAnim.h"

namespace Gameplay::Mission {

/// A ship that is broken in three ways is mended, and sets sail.
class Anim_22 : public FigureAnim {
 protected:
  void CheckContent() const override;
  void WhenStarted() override;
  void StartAnim_1(SpriteRenderer& item) override;
  void StartAnim_2(SpriteRenderer& item) override;
  void StartAnim_3(SpriteRenderer& item) override;
};

}  // namespace Gameplay::Mission
