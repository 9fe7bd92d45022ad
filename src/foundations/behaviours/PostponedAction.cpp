/*
 * Waits for the set delay in a routine and then emits the response wired in content.
 */
#include "foundations/behaviours/PostponedAction.h"

#include "engine/content/Schema.h"

namespace KelvoraUtils::KXToolkitUtilities::AppUtils {

void PostponedAction::Describe(Schema<PostponedAction>& schema) {
  schema.Field("_delay", &PostponedAction::_delay);
  schema.Field("_actionResponse", &PostponedAction::_actionResponse);
  schema.Action("InvokeAction", &PostponedAction::InvokeAction);
  schema.Action("ResetActionDelay", &PostponedAction::ResetActionDelay);
}

// Every request runs its own wait, so two requests without a reset give two responses.
Routine PostponedAction::RespondLater() {
  co_await Delay(_delay);
  _actionResponse.Emit();
}

}  // namespace KelvoraUtils::KXToolkitUtilities::AppUtils
