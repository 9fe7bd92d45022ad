#pragma once

#include "engine/skeleton/Skeleton.h"
#include "engine/ui/canvas/Graphic.h"

namespace engine {

/// A skeleton on a canvas, at the size of its drawing and with its origin on the rectangle's pivot.
/// The rectangle only catches touches.
class SkeletonGraphic : public Graphic, public Skeleton {
 public:
  static void Describe(Schema<SkeletonGraphic>& schema);

  void Draw(DrawList& list, Color color) override { DrawPose(list, color, 1); }

 protected:
  void WhenCreated() override;
  void WhenEnabled() override;
  void WhenDisabled() override;
};

}  // namespace engine
