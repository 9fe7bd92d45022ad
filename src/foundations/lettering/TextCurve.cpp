/*
 * Moves the corners of the characters before the text is rendered, so that its lines follow
 * circles about one centre, and can colour them from a gradient. Enabling and disabling hook and
 * unhook Reshape, which reads the radius afresh in each pass.
 */
#include "foundations/lettering/TextCurve.h"

#include "engine/content/Schema.h"
#include "engine/text/Text.h"

namespace {

/// How far the middle of the line rises.
constexpr float kLift = 20;

}  // namespace

void TextCurve::Describe(Schema<TextCurve>& schema) {
  schema.Field("_gradientText", &TextCurve::_gradientText);
  schema.Field("_needColorUpdate", &TextCurve::_needColorUpdate);
  schema.Field("_radius", &TextCurve::_radius);
  schema.Action("SetRadius", &TextCurve::SetRadius);
}

void TextCurve::WhenAwake() {
  _text = Owner().Find<Text>();
}

void TextCurve::WhenEnabled() {
  _text->PreRender.Subscribe(this, &TextCurve::Reshape);
}

void TextCurve::WhenDisabled() {
  if (_text) {
    _text->PreRender.Unsubscribe(this);
  }
}

void TextCurve::Reshape(TextLayout& layout) const {
  for (CharacterQuad& quad : layout.quads) {
    Bend(quad, layout.lines[quad.line].baseline);
    if (_needColorUpdate) {
      Paint(quad, layout.characterCount);
    }
  }
}

void TextCurve::Bend(CharacterQuad& quad, float baseline) const {
  const float lineRadius = _radius + baseline;
  // A baseline at the centre of the circle has no arc to follow. The quad stays as it is, and the
  // division below is avoided.
  if (lineRadius == 0) {
    return;
  }
  const float x =
      (quad.vertices[CharacterQuad::kBottomLeft].x + quad.vertices[CharacterQuad::kTopRight].x) / 2;
  // Arc length divided by radius is the angle in radians. At x 100 on a line radius of 200 it is
  // -0.5, about -28.6 degrees.
  const float degrees = -x / lineRadius * kDegreesPerRadian;
  const Vec2 centre(0, kLift - _radius);
  for (Vec2& vertex : quad.vertices) {
    // Shifting by -x puts the character above the centre before it turns. A point in the middle of
    // baseline 0 ends at height 20, whatever the radius.
    vertex = centre + Rotate(vertex + Vec2(-x, _radius), degrees);
  }
}

void TextCurve::Paint(CharacterQuad& quad, std::size_t characterCount) const {
  const float share = 1 / static_cast<float>(characterCount);
  // Characters get equal slices of the gradient. Of four, number 1 runs from 0.25 to 0.5, so its
  // right edge has the colour of the next one's left edge.
  const float start = static_cast<float>(quad.character) * share;
  const Color left = _gradientText.Evaluate(start);
  const Color right = _gradientText.Evaluate(start + share);
  quad.colors = {left, left, right, right};
}
