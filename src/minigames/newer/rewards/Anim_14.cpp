/*
 * Builds up one figure in three stages: each item flies to its own spot in the figure, and on
 * arrival a sound and a clip are started. "to_water" is set on track 0 at the start, and the later
 * stages play on tracks 1 and 2 above it.
 */
#include "minigames/newer/rewards/Anim_14.h"

#include "minigames/newer/frame/ContentRules.h"

namespace Gameplay::Mission {

void Anim_14::CheckContent() const {
  RequireSounds(4);
  RequireAnimations(*_skeleton, {"to_water", "ground", "beans", "beans_idle", "water"});
}

void Anim_14::StartMission() {
  _skeleton->SetAnimation(0, "to_water", false);
}

void Anim_14::StartAnim_1(SpriteRenderer& item) {
  FlyIntoFigure(item)
      .MoveTo({-1.872F, 1.544F})
      .RotateTo(11.77F)
      .ScaleTo(1)
      .OnArrival([this] { React(0, 1, "ground"); })
      .ClearAfter(0.1F);
}

void Anim_14::StartAnim_2(SpriteRenderer& item) {
  FlyIntoFigure(item)
      .MoveTo({-0.07F, 2.83F})
      .ScaleTo(0.85F)
      .OnArrival([this] {
        React(1, 1, "beans");
        // Track 2 keeps this loop apart from "beans", which has just been started on track 1.
        _skeleton->QueueAnimation(2, "beans_idle", true, 0.367F);
      })
      .ClearAfter(0.1F);
}

void Anim_14::StartAnim_3(SpriteRenderer& item) {
  FlyIntoFigure(item)
      .MoveTo({-2.26F, 2.45F})
      .ScaleTo(1)
      .OnArrival([this] {
        React(2, 1, "to_water");
        // This takes track 2 over from "beans_idle", so that loop ends here.
        _skeleton->SetAnimation(2, "water", false);
      })
      .ClearAfter(0.15F)
      .After(3, [this] {
        PlayAudio(3);
        PlayAudio(3);
      });
}

}  // namespace Gameplay::Mission
