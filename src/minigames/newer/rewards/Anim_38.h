#pragma once

#include "minigames/newer/rewards/FigureAnim.h"

namespace Gameplay::Mission {

/// A sad team cheers up as its sleigh is loaded, and then sets off.
class Anim_38 : public FigureAnim {
 public:
  void Play(SpriteRenderer& item, int itemId) override;

 protected:
  void CheckContent() const override;
  void WhenStarted() override;
  void StartAnim_1(SpriteRenderer& item) override;
  void StartAnim_2(SpriteRenderer& item) override;
  void StartAnim_3(SpriteRenderer& item) override;
};

}  // namespace Gameplay::Mission
