/*
 * Sets the canvas scaler's reference size by orientation, and the side it matches by device.
 */
#include "parents/layout/CanvasAdjuster.h"

#include "engine/ui/canvas/CanvasScaler.h"

namespace KelvoraUtils::KXToolkitAppIntegration::ForParents {
namespace {

constexpr Vec2 kHorizontalReference{1440, 1080};
constexpr Vec2 kVerticalReference{1080, 1440};

}  // namespace

void CanvasAdjuster::UpdateLayout() {
  CanvasScaler& scaler = *Owner().Find<CanvasScaler>();
  scaler.SetReferenceResolution(IsHorizontal() ? kHorizontalReference : kVerticalReference);
  // A 4:3 tablet held sideways has 1080 units to its height, so 1440 to its width.
  scaler.SetMatch(IsHorizontalPhone() ? CanvasScaler::kMatchWidth : CanvasScaler::kMatchHeight);
}

}  // namespace KelvoraUtils::KXToolkitAppIntegration::ForParents
