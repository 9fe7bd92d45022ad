/*
 * Lands three pieces at fixed spots, where the first two turn into skeletons and the third stays a
 * picture with a new sorting order. Finale then plays "out" on all the skeletons.
 */
#include "minigames/newer/rewards/Anim_15.h"

#include "engine/core/Random.h"
#include "minigames/newer/frame/ContentRules.h"

namespace Gameplay::Mission {

namespace {

constexpr float kLongestHesitation = 2;

}  // namespace

void Anim_15::CheckContent() const {
  RequireSounds(1);
  // StartAnim_1 reads entry 5 and StartAnim_2 entry 4, so fewer than six would not do.
  RequireEntries("_skeletons", _skeletons.size(), 6);
  for (const Ref<SkeletonAnimation>& skeleton : _skeletons) {
    RequireAnimations(*skeleton, {"out"});
  }
}

void Anim_15::StartAnim_1(SpriteRenderer& item) {
  Land(Fly(item).MoveTo({2.8F, -2.84F}).Becomes(*_skeletons.at(5)), 0);
}

void Anim_15::StartAnim_2(SpriteRenderer& item) {
  Land(Fly(item).MoveTo({3.115F, 1.764F}).Becomes(*_skeletons.at(4)), 0);
}

void Anim_15::StartAnim_3(SpriteRenderer& item) {
  Land(Fly(item).MoveTo({3.834F, 4.153F}).RotateTo(-17.4F).OrderOnArrival(3), 0);
}

void Anim_15::Finale() {
  for (const Ref<SkeletonAnimation>& skeleton : _skeletons) {
    // The delay is drawn anew for each skeleton, between 0 and 2 s, so they don't move in step.
    skeleton->QueueAnimation(1, "out", false, Random::Shared().Range(0.0F, kLongestHesitation));
  }
}

}  // namespace Gameplay::Mission
