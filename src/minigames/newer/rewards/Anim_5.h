#pragma once

#include "minigames/newer/frame/Anim.h"

namespace Gameplay::Mission {

/// Each item bounces into its own pot, whose cover then closes.
class Anim_5 : public Anim {
 public:
  static void Describe(Schema<Anim_5>& schema);

  void Play(SpriteRenderer& item, int itemId) override;

 protected:
  void CheckContent() const override;

 private:
  std::vector<Ref<GameObject>> _pots;
  std::vector<Ref<GameObject>> _covers;
};

}  // namespace Gameplay::Mission
