#pragma once

#include "engine/skeleton/SkeletonAnimation.h"
#include "minigames/newer/rewards/FlightAnim.h"

namespace Gameplay::Mission {

/// A reward in which the items fly into one figure.
class FigureAnim : public FlightAnim {
 public:
  static void Describe(Schema<FigureAnim>& schema);

 protected:
  Flight FlyIntoFigure(SpriteRenderer& item) const;
  /// Plays a sound, and an animation of the figure once.
  void React(int audio, int track, std::string_view animation) const;

  Ref<SkeletonAnimation> _skeleton;
};

}  // namespace Gameplay::Mission
