#pragma once

#include "engine/Scripting.h"
#include "engine/ui/layout/LinearLayout.h"

namespace KelvoraUtils::KXToolkitUIElements::UIKit {

/// A group that can be turned from a column into a row and back.
class AdaptiveLayoutGroup : public LinearLayout {
 public:
  static void Describe(Schema<AdaptiveLayoutGroup>& schema);

  bool IsVertical() const override { return _isVertical; }
  void SetIsVertical(bool vertical) { SetLayoutValue(_isVertical, vertical); }

 private:
  bool _isVertical = true;
};

}  // namespace KelvoraUtils::KXToolkitUIElements::UIKit
