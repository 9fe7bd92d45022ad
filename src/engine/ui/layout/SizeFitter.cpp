/*
 * Writes the preferred size of the object's own layout into its rectangle, one axis per call; an
 * axis that is switched off keeps its size.
 */
#include "engine/ui/layout/SizeFitter.h"

#include "engine/content/Schema.h"
#include "engine/ui/layout/RectTransform.h"

namespace engine {

void SizeFitter::Describe(Schema<SizeFitter>& schema) {
  schema.Field("width", &SizeFitter::_width);
  schema.Field("height", &SizeFitter::_height);
}

void SizeFitter::Arrange(Axis axis) {
  if (axis == Axis::Horizontal ? _width : _height) {
    RectTransform::Of(Owner()).SetSize(axis, Layout::Measure(Owner(), axis).preferred);
  }
}

}  // namespace engine
