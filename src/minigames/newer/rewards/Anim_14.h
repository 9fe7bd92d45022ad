#pragma once

#include "minigames/newer/rewards/FigureAnim.h"

namespace Gameplay::Mission {

/// A pot gets its soil, its beans and water, and a plant grows.
class Anim_14 : public FigureAnim {
 protected:
  void CheckContent() const override;
  void StartMission() override;
  void StartAnim_1(SpriteRenderer& item) override;
  void StartAnim_2(SpriteRenderer& item) override;
  void StartAnim_3(SpriteRenderer& item) override;
};

}  // namespace Gameplay::Mission
