/*
 * Brings the lid over its jar and then down in two moves, each as long as the jar's DestroyTime;
 * AnimationCandy starts it when the filling ends.
 */
#include "minigames/older/effects/CoverAnimation.h"

#include "engine/content/Schema.h"
#include "engine/tween/Tweens.h"
#include "minigames/older/effects/FinisItemAnimation.h"
#include "minigames/older/items/ItemSoundController.h"

namespace {

// Heights are local to the lid's parent, 0.6 above the mouth: -0.1 hovers 0.5 above the mouth and
// -0.6 rests on it.
constexpr float kHoverY = -0.1F;
constexpr float kClosedY = -0.6F;

}  // namespace

void CoverAnimation::Describe(Schema<CoverAnimation>& schema) {
  schema.Field("_animation", &CoverAnimation::_animation);
  schema.Field("_itemSoundController", &CoverAnimation::_itemSoundController);
  schema.Action("Animation", &CoverAnimation::Animation);
}

void CoverAnimation::Animation() {
  const float x = _animation->Owner().LocalPosition().x;
  Sequence(this)
      .Append(Tweens::LocalMove(Owner(), Vec3(x, kHoverY, 0), _animation->DestroyTime))
      .Append(Tweens::LocalMove(Owner(), Vec3(x, kClosedY, 0), _animation->DestroyTime));
  PlayPutSound(_itemSoundController);
}
