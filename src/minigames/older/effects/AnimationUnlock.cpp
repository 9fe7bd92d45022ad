/*
 * Turns its object to the open angle in a single tween, which AnimationKey sets off once its two
 * turns are done.
 */
#include "minigames/older/effects/AnimationUnlock.h"

#include "engine/content/Schema.h"
#include "engine/tween/Tweens.h"

void AnimationUnlock::Describe(Schema<AnimationUnlock>& schema) {
  schema.Field("_rotation", &AnimationUnlock::_rotation);
  schema.Action("Unlock", &AnimationUnlock::Unlock);
}

void AnimationUnlock::Unlock() {
  Tweens::Rotate(Owner(), _rotation, _timeUnlock);
}
