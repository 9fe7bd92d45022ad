/*
 * Moves a clip to its offset once, at the start, and then plays it or leaves it stopped there.
 */
#include "foundations/effects/AnimationOffset.h"

#include "engine/content/Schema.h"
#include "engine/graphics/ClipAnimation.h"

void AnimationOffset::Describe(Schema<AnimationOffset>& schema) {
  schema.Field("animationComponent", &AnimationOffset::animationComponent);
  schema.Field("normalizedOffset", &AnimationOffset::normalizedOffset);
  schema.Field("playOnStart", &AnimationOffset::playOnStart);
}

void AnimationOffset::WhenStarted() {
  if (!animationComponent || !animationComponent->Clip()) {
    return;
  }
  animationComponent->Stop();
  // An offset of 0.25 in a clip of length 2 seeks to 0.5.
  animationComponent->Seek(normalizedOffset * animationComponent->Clip()->Length());
  if (playOnStart) {
    animationComponent->Play();
  }
}
