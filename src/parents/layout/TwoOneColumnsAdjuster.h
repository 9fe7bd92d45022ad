#pragma once

#include "foundations/kit/Adjuster.h"

namespace KelvoraUtils::KXToolkitAppIntegration::ForParents {

/// Two columns of equally many blocks, in which picture and text change sides from row to row.
/// Where they do not fit they become one column, each picture above its text.
class TwoOneColumnsAdjuster : public KXToolkitUIElements::UIKit::Adjuster {
 public:
  static void Describe(Schema<TwoOneColumnsAdjuster>& schema);

 protected:
  void UpdateLayout() override;

 private:
  float AvailableWidth() const;
  void JoinColumns() const;
  void SplitColumns() const;
  void FitGalleries() const;

  /// The width below which there is one column.
  float _switchThreshold = 0;
  Ref<GameObject> _leftContainer;
  Ref<GameObject> _rightContainer;
};

}  // namespace KelvoraUtils::KXToolkitAppIntegration::ForParents
