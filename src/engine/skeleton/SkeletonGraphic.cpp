/*
 * Shows a skeleton through a canvas graphic, whose hooks start and stop the tracks.
 */
#include "engine/skeleton/SkeletonGraphic.h"

#include "engine/content/Schema.h"

namespace engine {

void SkeletonGraphic::Describe(Schema<SkeletonGraphic>& schema) {
  schema.Base<Graphic>();
  DescribeSkeleton(schema);
}

void SkeletonGraphic::WhenCreated() {
  Graphic::WhenCreated();
  // Not repeated in WhenEnabled, so a skeleton that is enabled again goes on where it stopped.
  PlayStartAnimation();
}

void SkeletonGraphic::WhenEnabled() {
  Graphic::WhenEnabled();
  StartAdvancing(*this);
}

void SkeletonGraphic::WhenDisabled() {
  Graphic::WhenDisabled();
  StopAdvancing(*this);
}

}  // namespace engine
