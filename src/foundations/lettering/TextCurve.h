#pragma once

#include "engine/Scripting.h"
#include "engine/graphics/Gradient.h"
#include "engine/text/layout/TextLayout.h"

namespace engine {
class Text;
}  // namespace engine

/// Bends the text of its object over the top of a circle, and may run it through a gradient.
class TextCurve : public Component {
 public:
  static void Describe(Schema<TextCurve>& schema);

  /// In the text's units. It shows from the next drawing on.
  void SetRadius(float radius) { _radius = radius; }

 protected:
  void WhenAwake() override;
  void WhenEnabled() override;
  void WhenDisabled() override;

 private:
  void Reshape(TextLayout& layout) const;
  void Bend(CharacterQuad& quad, float baseline) const;
  void Paint(CharacterQuad& quad, std::size_t characterCount) const;

  Gradient _gradientText;
  bool _needColorUpdate = false;
  float _radius = 0;
  Ref<Text> _text;
};
