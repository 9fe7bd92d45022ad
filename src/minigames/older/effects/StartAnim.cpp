/*
 * Holds three independent ways to bring something into view. WhenEnabled works on the skeleton of
 * its own object, WhenStarted on the one in `_skeletonAnimation`, and StartAnimationColor on
 * `_spriteRenderer`. `_timeAnim` serves twice: as the delay before the skeleton shows and as the
 * length of the fade.
 */
#include "minigames/older/effects/StartAnim.h"

#include "engine/content/CallByName.h"
#include "engine/content/Schema.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr int kThirstTrack = 9;

}  // namespace

void StartAnim::Describe(Schema<StartAnim>& schema) {
  schema.Field("_skeletonAnimation", &StartAnim::_skeletonAnimation);
  schema.Field("_timeAnim", &StartAnim::_timeAnim);
  schema.Field("_spriteRenderer", &StartAnim::_spriteRenderer);
  schema.Field("_meshOff", &StartAnim::_meshOff);
  schema.Action("StartAnimationColor", &StartAnim::StartAnimationColor);
  schema.Action("MeshStart", &StartAnim::MeshStart);
}

void StartAnim::WhenEnabled() {
  const Ref<SkeletonAnimation> mesh = Owner().Find<SkeletonAnimation>();
  if (!_meshOff && mesh && !mesh->IsVisible()) {
    CallLater(*this, "MeshStart", _timeAnim);
  }
}

void StartAnim::WhenStarted() {
  if (!_skeletonAnimation) {
    return;
  }
  if (_skeletonAnimation->Owner().HasTag("Flower")) {
    // Separate tracks let both loops play at once; on a shared track the second would replace the
    // first.
    _skeletonAnimation->SetAnimation(kThirstTrack, "to_water", true);
    _skeletonAnimation->SetAnimation(1, "to_ground", true);
  } else if (_skeletonAnimation->Owner().HasTag("Submarine")) {
    int track = 0;
    for (const char* name : {"idle", "break1", "break2", "break3"}) {
      _skeletonAnimation->SetAnimation(track++, name, true);
    }
  }
}

void StartAnim::StartAnimationColor() {
  Tweens::Fade(*_spriteRenderer, 1, _timeAnim);
}

void StartAnim::MeshStart() {
  // Not tested here, because WhenEnabled schedules this call only after finding a skeleton.
  Owner().Find<SkeletonAnimation>()->SetVisible(true);
}
