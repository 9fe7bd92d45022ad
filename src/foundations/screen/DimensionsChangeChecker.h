#pragma once

#include "engine/Scripting.h"
#include "engine/content/Event.h"
#include "engine/ui/layout/RectTransform.h"

namespace KelvoraUtils::KXToolkitUtilities::ScreenUtils {

/// Tells that its rectangle has changed size. Changes that follow too closely are dropped.
class DimensionsChangeChecker : public Component, public IResizeListener {
 public:
  static void Describe(Schema<DimensionsChangeChecker>& schema);

  void WhenResized() override;

 protected:
  void WhenAwake() override { _lastScreenChangeCalculationTime = Time::Now(); }

 private:
  Event<> _onDimensionsChange;
  double _lastScreenChangeCalculationTime = 0;
};

}  // namespace KelvoraUtils::KXToolkitUtilities::ScreenUtils
