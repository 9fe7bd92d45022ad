/*
 * Writes a log line for a tap on the object, then emits the event wired in content; where the tap
 * fell is not used.
 */
#include "foundations/behaviours/ClickCollider.h"

#include "engine/content/Schema.h"

namespace KelvoraUtils::KXToolkitUtilities::AppUtils {

void ClickCollider::Describe(Schema<ClickCollider>& schema) {
  schema.Field("_clickHandler", &ClickCollider::_clickHandler);
}

void ClickCollider::OnPointerClick(const PointerEvent& /*event*/) {
  Log::Info("OnPointerClick --------------------------------------------------");
  _clickHandler.Emit();
}

}  // namespace KelvoraUtils::KXToolkitUtilities::AppUtils
