/*
 * Swings the scale between two values, as each finished tween starts the opposite one.
 */
#include "foundations/effects/ScalePulse.h"

#include "engine/content/Schema.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"

void ScalePulse::Describe(Schema<ScalePulse>& schema) {
  schema.Field("_minScale", &ScalePulse::_minScale);
  schema.Field("_maxScale", &ScalePulse::_maxScale);
  schema.Field("_scalingDuration", &ScalePulse::_scalingDuration);
}

void ScalePulse::WhenDisabled() {
  // Breaks the chain, which would otherwise go on while disabled and call back into this object.
  Tweens::Kill(Owner());
}

void ScalePulse::Breathe(bool out) {
  Tweens::Scale(Owner(), out ? _minScale : _maxScale, _scalingDuration)
      .Eased(Ease::InOutSine)
      .OnComplete([this, out] { Breathe(!out); });
}
