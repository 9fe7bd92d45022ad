/*
 * Shows a skeleton through the world's renderer, whose hooks start and stop the tracks and whose
 * drawing turns pixels into units.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include "engine/content/Schema.h"
#include "engine/graphics/Sprite.h"

namespace engine {

void SkeletonAnimation::Describe(Schema<SkeletonAnimation>& schema) {
  schema.Base<Renderer>();
  DescribeSkeleton(schema);
  schema.Field("color", &SkeletonAnimation::_color);
  schema.Field("visible", &SkeletonAnimation::_visible);
  schema.Action("SetVisible", &SkeletonAnimation::SetVisible);
}

// Scales as Draw does, so that the bounds fit what is drawn.
Rect SkeletonAnimation::LocalBounds() const {
  const Rect pixels = PoseBounds();
  return {pixels.min / Sprite::kPixelsPerUnit, pixels.max / Sprite::kPixelsPerUnit};
}

void SkeletonAnimation::WhenEnabled() {
  Renderer::WhenEnabled();
  StartAdvancing(*this);
}

void SkeletonAnimation::WhenDisabled() {
  Renderer::WhenDisabled();
  StopAdvancing(*this);
}

void SkeletonAnimation::Draw(DrawList& list) {
  // Holds back the drawing alone, as the tracks advance through the subscription made by
  // StartAdvancing.
  if (_visible) {
    DrawPose(list, _color, 1 / Sprite::kPixelsPerUnit);
  }
}

}  // namespace engine
