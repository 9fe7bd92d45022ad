/*
 * Repairs one figure with three items. An "idle" loop runs from the start, and each arrival plays
 * a sound and a fix on its own track from 1 to 3, so earlier fixes stay in place.
 */
#include "minigames/newer/rewards/Anim_46.h"

#include "minigames/newer/frame/ContentRules.h"

namespace Gameplay::Mission {

void Anim_46::CheckContent() const {
  RequireSounds(4);
  RequireAnimations(*_skeleton, {"idle", "fix1", "fix2", "fix3", "final"});
}

void Anim_46::WhenStarted() {
  FigureAnim::WhenStarted();
  _skeleton->Loop("idle");
}

void Anim_46::StartAnim_1(SpriteRenderer& item) {
  FlyIntoFigure(item)
      .MoveTo({2.129F, -0.2993F})
      .ScaleTo(1)
      .OnArrival([this] { React(0, 1, "fix1"); })
      .ClearAfter(0.2F);
}

void Anim_46::StartAnim_2(SpriteRenderer& item) {
  // This picture is cleared with no delay on arrival, where the first one stays for 0.2 s.
  FlyIntoFigure(item)
      .MoveTo({2.55F, -1.08F})
      .ScaleTo(1)
      .OnArrival([this] { React(1, 2, "fix2"); })
      .ClearAfter(0);
}

void Anim_46::StartAnim_3(SpriteRenderer& item) {
  FlyIntoFigure(item)
      .MoveTo({2.1061F, 5.1088F})
      .RotateTo(-30.04F)
      .ScaleTo(0.546F)
      .OnArrival([this] {
        React(2, 3, "fix3");
        // The 1 s here matches the delay of the last sound below, so "final" and its sound start
        // together; change both or neither.
        _skeleton->QueueAnimation(4, "final", false, 1);
      })
      .ClearAfter(0.01F)
      .After(1, [this] { PlayAudio(3); });
}

}  // namespace Gameplay::Mission
