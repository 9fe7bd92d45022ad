/*
 * Turns the screen's size and a reference size into pixels per unit, and refits the canvas at once
 * when a setter changes either input.
 */
#include "engine/ui/canvas/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Schema.h"
#include "engine/ui/canvas/Canvas.h"

namespace engine {

void CanvasScaler::Describe(Schema<CanvasScaler>& schema) {
  schema.Field("reference", &CanvasScaler::_reference);
  schema.Field("match", &CanvasScaler::_match);
  schema.Field("expand", &CanvasScaler::_expand);
}

void CanvasScaler::SetReferenceResolution(Vec2 reference) {
  _reference = reference;
  RefitCanvas();
}

void CanvasScaler::SetMatch(float match) {
  _match = match;
  RefitCanvas();
}

float CanvasScaler::ScaleFor(Vec2 screenSize) const {
  // A reference may leave out the side that is not matched.
  if (_reference.x <= 0 || _reference.y <= 0) {
    // A reference of 0 by 1080 on a screen 2160 high gives 2160 / 1080 = 2. The 1 prevents a
    // division by zero when both sides are missing.
    const float side = std::max({_reference.x, _reference.y, 1.0F});
    return (_reference.x > 0 ? screenSize.x : screenSize.y) / side;
  }
  const Vec2 ratio = screenSize / _reference;
  if (_expand) {
    return std::min(ratio.x, ratio.y);
  }
  // A weighted geometric mean: ratios of 2 and 0.5 at a match of 0.5 give 1.
  return std::pow(ratio.x, 1 - _match) * std::pow(ratio.y, _match);
}

void CanvasScaler::RefitCanvas() {
  if (const Ref<Canvas> canvas = Owner().Find<Canvas>()) {
    canvas->Fit();
  }
}

}  // namespace engine
