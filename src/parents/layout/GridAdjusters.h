#pragma once

#include "foundations/kit/Adjuster.h"

namespace KelvoraUtils::KXToolkitAppIntegration::ForParents {

/// Gives the grid of its object three columns, or fewer on a narrow upright screen, and makes its
/// cells as high as the tallest needs.
class FlexibleGrid3in1Adjuster : public KXToolkitUIElements::UIKit::Adjuster {
 protected:
  void UpdateLayout() override;
};

/// Gives the grid of its object two columns where they fit, and one elsewhere.
class Grid2in1Adjuster : public KXToolkitUIElements::UIKit::Adjuster {
 public:
  static void Describe(Schema<Grid2in1Adjuster>& schema);

 protected:
  void UpdateLayout() override;

 private:
  float _idealCellSize = 0;
};

}  // namespace KelvoraUtils::KXToolkitAppIntegration::ForParents
