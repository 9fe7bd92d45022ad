#pragma once

#include "engine/Scripting.h"
#include "foundations/lettering/TextCurve.h"

namespace Kelvora::Trekko::TextHelper {

/// Gives a curved text another bend on a narrow screen.
class TextCurveByAspect : public Component {
 public:
  static void Describe(Schema<TextCurveByAspect>& schema);

 protected:
  void WhenEnabled() override;

 private:
  Ref<TextCurve> _curve;
  float _targetRadius = 0;
  float _maxAspectRatio = 16.0F / 9;
};

}  // namespace Kelvora::Trekko::TextHelper
