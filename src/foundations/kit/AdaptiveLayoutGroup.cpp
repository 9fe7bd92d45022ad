/*
 * Describes the fields of LinearLayout together with the flag that decides between column and row.
 */
#include "foundations/kit/AdaptiveLayoutGroup.h"

#include "engine/content/Schema.h"

namespace KelvoraUtils::KXToolkitUIElements::UIKit {

void AdaptiveLayoutGroup::Describe(Schema<AdaptiveLayoutGroup>& schema) {
  schema.Base<LinearLayout>();
  schema.Field("_isVertical", &AdaptiveLayoutGroup::_isVertical);
}

}  // namespace KelvoraUtils::KXToolkitUIElements::UIKit
