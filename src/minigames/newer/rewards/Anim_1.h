#pragma once

#include "engine/skeleton/SkeletonAnimation.h"
#include "minigames/newer/frame/Anim.h"

namespace Gameplay::Mission {

/// Each item is tossed up over its own character, and falls into it.
class Anim_1 : public Anim {
 public:
  static void Describe(Schema<Anim_1>& schema);

  void Play(SpriteRenderer& item, int itemId) override;

 protected:
  void CheckContent() const override;

 private:
  void ItemAnim(SpriteRenderer& item);
  Routine PlaySound();

  std::vector<Ref<SkeletonAnimation>> _skeletons;
  float _timeUp = 0.4F;
  float _timeDown = 0.5F;
};

}  // namespace Gameplay::Mission
