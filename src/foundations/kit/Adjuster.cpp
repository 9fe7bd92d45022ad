/*
 * Classifies the screen by device and shape, and runs UpdateLayout late in the frame.
 */
#include "foundations/kit/Adjuster.h"

#include "engine/content/Schema.h"
#include "engine/core/Screen.h"
#include "foundations/screen/ScreenUtils.h"

namespace KelvoraUtils::KXToolkitUIElements::UIKit {

void Adjuster::Describe(Schema<Adjuster>& schema) {
  schema.Field("_uiKitConfig", &Adjuster::_uiKitConfig);
}

bool Adjuster::IsTablet() {
  return !ScreenUtils::IsThisPhone();
}

bool Adjuster::IsHorizontal() {
  return Screen::Width() >= Screen::Height();
}

Routine Adjuster::UpdateAtEndOfFrame() {
  // Lets the rest of the frame finish first, so the layout sees the final sizes. Each call waits
  // and updates separately.
  co_await Yield(Phase::EndOfFrame);
  UpdateLayout();
}

}  // namespace KelvoraUtils::KXToolkitUIElements::UIKit
