/*
 * Starts one endless tween that tints the sprite linearly to the target colour and back, owned by
 * the component.
 */
#include "run/props/BoostAnimation.h"

#include "engine/content/Schema.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace Kelvora::Trekko::Animation {

void BoostAnimation::Describe(Schema<BoostAnimation>& schema) {
  schema.Field("_sprite", &BoostAnimation::_sprite);
  schema.Field("_targetColor", &BoostAnimation::_targetColor);
  schema.Field("_duration", &BoostAnimation::_duration);
  schema.Field("_delay", &BoostAnimation::_delay);
}

void BoostAnimation::WhenStarted() {
  // With a duration of 1 and a delay of 0.5 the pulse begins halfway to the target.
  Tweens::Tint(*_sprite, _targetColor, _duration)
      .Eased(Ease::Linear)
      .Looped(Tween::kForever, LoopMode::Yoyo)
      .OwnedBy(this)
      .GoTo(_delay);
}

}  // namespace Kelvora::Trekko::Animation
