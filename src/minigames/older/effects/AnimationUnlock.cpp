#include "minigames/older/effects/AnimationUnlock.h"

#include "engine/content/Schema.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr float kUnlockSeconds = 0.4F;

}  // namespace

void AnimationUnlock::Describe(Schema<AnimationUnlock>& schema) {
  schema.Field("_rotation", &AnimationUnlock::_rotation);
  schema.Action("Unlock", &AnimationUnlock::Unlock);
}

void AnimationUnlock::Unlock() {
  Tweens::Rotate(Owner(), _rotation, kUnlockSeconds);
}
