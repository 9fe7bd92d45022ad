#pragma once

#include "engine/Scripting.h"
#include "engine/ui/widgets/Button.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace KelvoraUtils::KXToolkitUIElements::UIKit {

/// A button with a second look for its image. A click changes nothing unless it is wired to.
class StateButton : public Button {
 public:
  static void Describe(Schema<StateButton>& schema);

  bool IsPressedState() const { return _isPressed; }
  void ChangeState();
  void ResetState();

 protected:
  void WhenAwake() override;
  /// Swaps the look that shows with the one that is stored.
  virtual void ChangeView();

 private:
  /// Without a sprite, the colour is swapped.
  Ref<Sprite> _stateImage;
  Color _stateColor;
  bool _isPressed = false;
};

/// A state button whose second look is upside down.
class FlipStateButton : public StateButton {
 protected:
  void ChangeView() override;
};

}  // namespace KelvoraUtils::KXToolkitUIElements::UIKit
