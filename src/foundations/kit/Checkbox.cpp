/*
 * Toggles a state button and then tints a background by the state that the button reports.
 */
#include "foundations/kit/Checkbox.h"

#include "engine/content/Schema.h"
#include "engine/ui/widgets/Image.h"

namespace KelvoraUtils::KXToolkitUIElements::UIKit {

void Checkbox::Describe(Schema<Checkbox>& schema) {
  schema.Field("_background", &Checkbox::_background);
  schema.Field("_color", &Checkbox::_color);
  schema.Field("_pressedColor", &Checkbox::_pressedColor);
  schema.Field("StateButton", &Checkbox::StateButton);
  schema.Action("ChangeState", &Checkbox::ChangeState);
}

void Checkbox::ChangeState() {
  StateButton->ChangeState();
  // The state is read after the toggle, so the tint shows the new state. A button toggled directly
  // leaves the background as it was.
  _background->SetColor(StateButton->IsPressedState() ? _pressedColor : _color);
}

}  // namespace KelvoraUtils::KXToolkitUIElements::UIKit
