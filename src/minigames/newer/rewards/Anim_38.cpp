/*
 * Cheers up one figure step by step: it starts in a sad loop, and each item that arrives switches
 * it to another, happier one. The third arrival also starts the departure. The sound belongs to
 * the pick and not to the arrival, so Play starts it before the flight.
 */
#include "minigames/newer/rewards/Anim_38.h"

#include "engine/tween/Tweens.h"
#include "minigames/newer/frame/ContentRules.h"

namespace Gameplay::Mission {

namespace {

constexpr float kTakeOffTime = 2.9F;

}  // namespace

void Anim_38::CheckContent() const {
  RequireSounds(1);
  RequireAnimations(*_skeleton,
                    {"sad_idle_2", "fun_idle_2", "fun_idle_3", "fun_idle", "out", "final"});
}

void Anim_38::WhenStarted() {
  FigureAnim::WhenStarted();
  _skeleton->Loop("sad_idle_2");
}

void Anim_38::Play(SpriteRenderer& item, int itemId) {
  PlayAudio(0);
  FigureAnim::Play(item, itemId);
}

void Anim_38::StartAnim_1(SpriteRenderer& item) {
  FlyIntoFigure(item)
      .MoveTo({-0.848F, 1.739F})
      .ScaleTo(1)
      .OnArrival([this] { _skeleton->Loop("fun_idle_2"); })
      .ClearAfter(0.2F);
}

void Anim_38::StartAnim_2(SpriteRenderer& item) {
  FlyIntoFigure(item)
      .Order(3)
      .MoveTo({-1.711F, 3.438F})
      .ScaleTo(0.85F)
      .OnArrival([this] { _skeleton->Loop("fun_idle_3"); })
      .ClearAfter(0.2F);
}

void Anim_38::StartAnim_3(SpriteRenderer& item) {
  FlyIntoFigure(item)
      .MoveTo({4.909F, 2.279F})
      .ScaleTo(0.99F)
      .OnArrival([this] {
        _skeleton->Loop("fun_idle");
        // "out" and "final" have tracks of their own, so the "fun_idle" loop isn't replaced by
        // them.
        _skeleton->QueueAnimation(1, "out", false, 0.2F);
        // The slide to x 0 below starts at 0.1 s and lasts kTakeOffTime, so it ends at 3 s, just
        // after "final" is due at 2.9 s. Changing the constant shifts both.
        _skeleton->QueueAnimation(2, "final", false, kTakeOffTime);
      })
      .From(0.1F, Tweens::LocalMoveX(_skeleton->Owner(), 0, kTakeOffTime))
      .ClearAfter(0.2F);
}

}  // namespace Gameplay::Mission
