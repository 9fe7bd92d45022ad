/*
 * Puts three items in their places, the last of which becomes the first skeleton, and then sends
 * all skeletons off at short intervals. Finale does this with a single sequence into which each
 * skeleton's move and clip are inserted at the same start time.
 */
#include "minigames/newer/rewards/Anim_31.h"

#include "engine/tween/Tweens.h"
#include "minigames/newer/frame/ContentRules.h"

namespace Gameplay::Mission {

namespace {

constexpr int kPlacedOrder = 4;
constexpr Vec3 kGetaway{3, 10, 0};
constexpr float kGetawayTime = 3;
constexpr float kGetawayGap = 0.5F;

}  // namespace

void Anim_31::CheckContent() const {
  RequireSounds(3);
  RequireEntries("_skeletons", _skeletons.size(), 1);
  for (const Ref<SkeletonAnimation>& skeleton : _skeletons) {
    RequireAnimations(*skeleton, {"fly"});
  }
}

void Anim_31::StartAnim_1(SpriteRenderer& item) {
  Land(Fly(item).MoveTo({1.2183F, -0.5503F}).OrderOnArrival(kPlacedOrder), 0);
}

void Anim_31::StartAnim_2(SpriteRenderer& item) {
  Land(Fly(item).MoveTo({-0.527F, -3.24F}).OrderOnArrival(kPlacedOrder), 1);
}

void Anim_31::StartAnim_3(SpriteRenderer& item) {
  Land(Fly(item).MoveTo({-1.206F, 1.531F}).Becomes(*_skeletons.front()), 2);
}

void Anim_31::Finale() {
  const Sequence flock(this);
  float start = 0;
  for (const Ref<SkeletonAnimation>& skeleton : _skeletons) {
    // The move is relative, so each skeleton travels by the same offset from wherever it stands
    // and none of them meet at one point. With three skeletons the starts are 0, 0.5 and 1 s, and
    // the last move ends at 4 s.
    flock.Insert(start, Tweens::LocalMove(skeleton->Owner(), kGetaway, kGetawayTime).Relative());
    flock.InsertCallback(start, [skeleton] { skeleton->SetAnimation(1, "fly", false); });
    start += kGetawayGap;
  }
}

}  // namespace Gameplay::Mission
