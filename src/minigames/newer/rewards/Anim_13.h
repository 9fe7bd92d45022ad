#pragma once

#include "minigames/newer/rewards/FigureAnim.h"

namespace Gameplay::Mission {

/// One customer, then two and then three each take a picture, rejoice and leave.
class Anim_13 : public FigureAnim {
 public:
  void Play(SpriteRenderer& item, int itemId) override;

 protected:
  void CheckContent() const override;
  void StartMission() override;
  void StartAnim_1(SpriteRenderer& item) override;
  void StartAnim_2(SpriteRenderer& item) override;
  void StartAnim_3(SpriteRenderer& item) override;

 private:
  void AppearAnim(int customer, float x);
  /// The picture flies to the customer; the later in the row, the later it sets off.
  Flight Serve(int customer, SpriteRenderer& picture);
  void RightAnim(int customer);
  void Wrong();

  std::array<Ref<SkeletonAnimation>, 3> _skeletons;
  /// How many customers are on stage.
  int _iteration = 1;
  bool _isWrongAnim = false;
};

}  // namespace Gameplay::Mission
