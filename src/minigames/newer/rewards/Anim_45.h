#pragma once

#include "engine/skeleton/SkeletonAnimation.h"
#include "minigames/newer/rewards/FlightAnim.h"

namespace Gameplay::Mission {

/// Every picture turns into a traveller who sets off, and is later seen far away.
class Anim_45 : public FlightAnim {
 public:
  static void Describe(Schema<Anim_45>& schema);

 protected:
  void CheckContent() const override;
  void WhenStarted() override;
  void StartMission() override;
  void StartAnim_1(SpriteRenderer& item) override;
  void StartAnim_2(SpriteRenderer& item) override;
  void StartAnim_3(SpriteRenderer& item) override;

 private:
  Flight Deliver(SpriteRenderer& picture, const SkeletonAnimation& traveller, float delay = 0);
  void Show(SkeletonAnimation& traveller, int audio, bool loopOut = false);
  /// Fades in all that is drawn with this entry of `_materials`.
  void Reveal(std::size_t material);

  std::vector<Ref<SkeletonAnimation>> _skeletons;
  std::vector<Ref<Material>> _materials;
  std::array<Ref<SkeletonAnimation>, 3> _skeletonsExtra;
};

}  // namespace Gameplay::Mission
