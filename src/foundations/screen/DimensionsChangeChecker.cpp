#include "foundations/screen/DimensionsChangeChecker.h"

#include "engine/content/Schema.h"
#include "engine/core/Screen.h"

namespace KelvoraUtils::KXToolkitUtilities::ScreenUtils {

namespace {

constexpr double s_timeBetweenScreenChangeCalculations = 0.5;

}  // namespace

void DimensionsChangeChecker::Describe(Schema<DimensionsChangeChecker>& schema) {
  schema.Field("_onDimensionsChange", &DimensionsChangeChecker::_onDimensionsChange);
}

void DimensionsChangeChecker::WhenResized() {
  if (Time::Now() - _lastScreenChangeCalculationTime < s_timeBetweenScreenChangeCalculations) {
    return;
  }
  _lastScreenChangeCalculationTime = Time::Now();
  Log::Info("Window dimensions changed to {0}x{1}", Screen::Width(), Screen::Height());
  _onDimensionsChange.Emit();
}

}  // namespace KelvoraUtils::KXToolkitUtilities::ScreenUtils
