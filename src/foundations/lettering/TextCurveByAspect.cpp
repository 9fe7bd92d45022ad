/*
 * Hands a curved text another radius on enabling, if the screen is narrow enough.
 */
#include "foundations/lettering/TextCurveByAspect.h"

#include "engine/content/Schema.h"
#include "engine/core/Screen.h"

namespace Kelvora::Trekko::TextHelper {

void TextCurveByAspect::Describe(Schema<TextCurveByAspect>& schema) {
  schema.Field("_curve", &TextCurveByAspect::_curve);
  schema.Field("_targetRadius", &TextCurveByAspect::_targetRadius);
  schema.Field("_maxAspectRatio", &TextCurveByAspect::_maxAspectRatio);
}

void TextCurveByAspect::WhenEnabled() {
  // With the default limit of 16:9, a 4:3 screen gets the new radius, while one of exactly 16:9
  // keeps the curve's own. The aspect is not looked at again until the next enabling.
  if (Screen::Aspect() < _maxAspectRatio) {
    _curve->SetRadius(_targetRadius);
  }
}

}  // namespace Kelvora::Trekko::TextHelper
