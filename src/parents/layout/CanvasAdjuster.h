#pragma once

#include "foundations/kit/Adjuster.h"

namespace KelvoraUtils::KXToolkitAppIntegration::ForParents {

/// Scales its canvas so that a phone's long side is 1440 units, and a tablet's about as many.
class CanvasAdjuster : public KXToolkitUIElements::UIKit::Adjuster {
 protected:
  /// What is on the canvas is then right from the first frame.
  void WhenAwake() override { UpdateLayout(); }
  void UpdateLayout() override;
};

}  // namespace KelvoraUtils::KXToolkitAppIntegration::ForParents
