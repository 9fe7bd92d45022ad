/*
 * Hands its stored sizes to `Layout::Measure`, where its priority of 1 outranks elements that keep
 * the default of 0.
 */
#include "engine/ui/layout/LayoutElement.h"

#include "engine/content/Schema.h"
#include "engine/ui/layout/RectTransform.h"

namespace engine {

void LayoutElement::Describe(Schema<LayoutElement>& schema) {
  schema.Field("minWidth", &LayoutElement::_minWidth);
  schema.Field("minHeight", &LayoutElement::_minHeight);
  schema.Field("width", &LayoutElement::_width);
  schema.Field("height", &LayoutElement::_height);
  schema.Field("flexibleWidth", &LayoutElement::_flexibleWidth);
  schema.Field("flexibleHeight", &LayoutElement::_flexibleHeight);
  schema.Field("ignore", &LayoutElement::_ignore);
  // Adds a rectangle if there is none, as groups pass over children without one.
  schema.Check([](LayoutElement& element) { RectTransform::Of(element.Owner()); });
}

LayoutSize LayoutElement::Measure(Axis axis) {
  // Fields left at -1 cast no vote, so each value can be overridden alone.
  return axis == Axis::Horizontal ? LayoutSize{_minWidth, _width, _flexibleWidth}
                                  : LayoutSize{_minHeight, _height, _flexibleHeight};
}

}  // namespace engine
