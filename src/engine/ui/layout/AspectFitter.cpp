/*
 * Recomputes the rectangle whenever it is resized, from the given ratio or from the preferred size
 * that the object's elements report. Its own change of size calls it again, which ends once the
 * size no longer differs.
 */
#include "engine/ui/layout/AspectFitter.h"

#include <algorithm>

#include "engine/content/Schema.h"
#include "engine/ui/layout/Layout.h"

namespace engine {

void AspectFitter::Describe(Schema<AspectFitter>& schema) {
  schema.Field("mode", &AspectFitter::_mode);
  schema.Field("ratio", &AspectFitter::_ratio);
  schema.Shorthand("mode");
}

void AspectFitter::WhenResized() {
  const Vec2 shape = _ratio > 0 ? Vec2(_ratio, 1)
                                : Vec2(Layout::Measure(Owner(), Axis::Horizontal).preferred,
                                       Layout::Measure(Owner(), Axis::Vertical).preferred);
  if (shape.x <= 0 || shape.y <= 0) {
    return;
  }
  RectTransform& rect = RectTransform::Of(Owner());
  if (_mode == AspectMode::FromWidth) {
    rect.SetHeight(rect.Width() * shape.y / shape.x);
  } else if (_mode == AspectMode::FromHeight) {
    rect.SetWidth(rect.Height() * shape.x / shape.y);
  } else {
    // Stretched, it is resized whenever its parent is.
    rect.SetAnchors(Vec2(0), Vec2(1));
    // The scale at which the shape fills each side. For 2:1 in 400 by 300 it is 200 and 300:
    // covering gives 600 by 300, containing 400 by 200.
    const Vec2 room = rect.ParentRect().Size() / shape;
    const bool covers = _mode == AspectMode::Cover;
    rect.SetSize(shape * (covers ? std::max(room.x, room.y) : std::min(room.x, room.y)));
  }
}

}  // namespace engine
