#pragma once

#include "engine/Scripting.h"
#include "engine/content/Event.h"

namespace KelvoraUtils::KXToolkitUtilities::AppUtils {

/// Fires its response some seconds after it is asked to.
class PostponedAction : public Component {
 public:
  static void Describe(Schema<PostponedAction>& schema);

  void InvokeAction() { _routine = RespondLater(); }
  /// Takes back the last request only.
  void ResetActionDelay() { _routine.Stop(); }

 private:
  Routine RespondLater();

  float _delay = 1;
  Event<> _actionResponse;
  Routine _routine;
};

}  // namespace KelvoraUtils::KXToolkitUtilities::AppUtils
