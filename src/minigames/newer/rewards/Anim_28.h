#pragma once

#include "minigames/newer/rewards/PuzzleAnim.h"

namespace Gameplay::Mission {

/// Each item covers its own outline and comes to life there.
class Anim_28 : public PuzzleAnim {
 public:
  static void Describe(Schema<Anim_28>& schema);

  Anim_28() : PuzzleAnim(0.5F) {}

 protected:
  void CheckContent() const override;
  void Finale() override;
  void StartAnim_1(SpriteRenderer& item) override;
  void StartAnim_2(SpriteRenderer& item) override;
  void StartAnim_3(SpriteRenderer& item) override;

 private:
  void Cover(int id, SpriteRenderer& item, Vec2 place);

  std::vector<Ref<SpriteRenderer>> _outlines;
};

}  // namespace Gameplay::Mission
