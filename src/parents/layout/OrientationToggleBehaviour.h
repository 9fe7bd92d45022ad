#pragma once

#include "foundations/kit/StateButton.h"
#include "foundations/shared/GameEvent.h"

namespace KelvoraUtils::KXToolkitUtilities::ForParents {

/// Two buttons for the screen's orientation, of which one is always pressed.
class OrientationToggleBehaviour : public Component {
 public:
  using StateButton = KXToolkitUIElements::UIKit::StateButton;

  static void Describe(Schema<OrientationToggleBehaviour>& schema);

  void Toggle(const Ref<StateButton>& button) const;

 protected:
  void WhenStarted() override;

 private:
  Ref<StateButton> _buttonVertical;
  Ref<StateButton> _buttonHorizontal;
  Ref<AppUtils::Events::GameEvent> _orientationEvent;
};

}  // namespace KelvoraUtils::KXToolkitUtilities::ForParents
