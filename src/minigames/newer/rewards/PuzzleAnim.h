#pragma once

#include "engine/skeleton/SkeletonAnimation.h"
#include "minigames/newer/rewards/FlightAnim.h"

namespace Gameplay::Mission {

/// A reward in which the items fill fixed places in any order, with a finale after the third.
class PuzzleAnim : public FlightAnim {
 public:
  static void Describe(Schema<PuzzleAnim>& schema);

  bool TakesItemsInOrder() const override { return false; }

 protected:
  using FlightAnim::FlightAnim;

  virtual void Finale() = 0;
  /// Ends a flight: on arrival it plays the sound and counts the item.
  void Land(Flight flight, int audio);

  std::vector<Ref<SkeletonAnimation>> _skeletons;

 private:
  void OutAnim();

  int _iteration = 0;
};

}  // namespace Gameplay::Mission
