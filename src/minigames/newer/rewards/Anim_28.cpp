/*
 * Flies each item onto its outline, fades the outline out and turns the item into a skeleton. The
 * three picks differ only in index and place, and share Cover for the rest. Finale plays one
 * closing clip on the first skeleton.
 */
#include "minigames/newer/rewards/Anim_28.h"

#include "engine/content/Schema.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "minigames/newer/frame/ContentRules.h"
#include "minigames/newer/frame/Mission.h"

namespace Gameplay::Mission {

namespace {

constexpr float kOutlineFadeTime = 0.5F;

}  // namespace

void Anim_28::Describe(Schema<Anim_28>& schema) {
  schema.Base<PuzzleAnim>();
  schema.Field("_outlines", &Anim_28::_outlines);
}

void Anim_28::CheckContent() const {
  // Cover uses the same id, 0 to 2, for the outline, the skeleton and Land, so the lists must run
  // in the same order.
  RequireSounds(kItemCount);
  RequireEntries("_skeletons", _skeletons.size(), kItemCount);
  RequireEntries("_outlines", _outlines.size(), kItemCount);
  // Finale plays "out" on the first skeleton alone, so the others need not have it.
  RequireAnimations(*_skeletons.front(), {"out"});
}

void Anim_28::StartAnim_1(SpriteRenderer& item) {
  Cover(0, item, {-3.08F, -0.48F});
}

void Anim_28::StartAnim_2(SpriteRenderer& item) {
  Cover(1, item, {3.4845F, -0.3586F});
}

void Anim_28::StartAnim_3(SpriteRenderer& item) {
  Cover(2, item, {0.25F, -2.87F});
}

void Anim_28::Cover(int id, SpriteRenderer& item, Vec2 place) {
  const Tween vanishing = Tweens::Fade(*_outlines.at(id), 0, kOutlineFadeTime);
  Land(Fly(item).MoveTo(place).From(0, vanishing).Becomes(*_skeletons.at(id)), id);
}

void Anim_28::Finale() {
  _skeletons.front()->SetAnimation(1, "out", false);
}

}  // namespace Gameplay::Mission
