#pragma once

#include "minigames/newer/rewards/FlightAnim.h"

namespace Gameplay::Mission {

/// One net, then two and then three each catch a picture and sink out of sight with it.
class Anim_21 : public FlightAnim {
 public:
  static void Describe(Schema<Anim_21>& schema);

  void Play(SpriteRenderer& item, int itemId) override;

 protected:
  void CheckContent() const override;
  void StartMission() override;
  void StartAnim_1(SpriteRenderer& item) override;
  void StartAnim_2(SpriteRenderer& item) override;
  void StartAnim_3(SpriteRenderer& item) override;

 private:
  Flight Catch(int id, SpriteRenderer& picture);
  /// What follows once for all nets of a pick.
  Flight HaulIn(Flight flight);
  void ShowTarget(int id, float x);

  Ref<GameObject> _target;
  std::array<Ref<GameObject>, 3> _targets;
  float _endPositionY = -1;
  float _startPositionY = -10;
};

}  // namespace Gameplay::Mission
