/*
 * Mends one figure in three steps. WhenStarted loops "idle" on track 0 and lays three breaks over
 * it, and each pick flies an item to the damaged spot and plays the matching fix on arrival.
 */
#include "minigames/newer/rewards/Anim_22.h"

#include "minigames/newer/frame/ContentRules.h"

namespace Gameplay::Mission {

void Anim_22::CheckContent() const {
  RequireSounds(3);
  RequireAnimations(*_skeleton,
                    {"idle", "break1", "break2", "break3", "fix1", "fix2", "fix3", "final"});
}

void Anim_22::WhenStarted() {
  FigureAnim::WhenStarted();
  _skeleton->SetAnimation(0, "idle", true);
  // Each break has a track of its own, and its fix uses the same one: "fix2" on track 2 replaces
  // "break2" and leaves tracks 1 and 3 as they are.
  _skeleton->SetAnimation(1, "break1", false);
  _skeleton->SetAnimation(2, "break2", false);
  _skeleton->SetAnimation(3, "break3", false);
}

void Anim_22::StartAnim_1(SpriteRenderer& item) {
  FlyIntoFigure(item)
      .MoveTo({2.231F, 4.933F})
      .ScaleTo(1)
      .OnArrival([this] { React(0, 1, "fix1"); })
      .ClearAfter(0.2F);
}

void Anim_22::StartAnim_2(SpriteRenderer& item) {
  FlyIntoFigure(item)
      .MoveTo({-1.834F, -0.354F})
      .ScaleTo(1)
      .OnArrival([this] { React(1, 2, "fix2"); })
      .ClearAfter(0.2F);
}

void Anim_22::StartAnim_3(SpriteRenderer& item) {
  FlyIntoFigure(item)
      .MoveTo({-2.112F, 0.204F})
      .ScaleTo(1)
      .OnArrival([this] {
        React(2, 3, "fix3");
        // A fourth track lets "final" come in after 1.367 s without replacing "fix3" on track 3.
        _skeleton->QueueAnimation(4, "final", false, 1.367F);
      })
      .ClearAfter(0.2F);
}

}  // namespace Gameplay::Mission
