/*
 * Toggles a button between two looks by trading the one that shows for the one that is stored. The
 * flag and the view change together in ChangeState, so that ResetState can undo a press by
 * toggling once more.
 */
#include "foundations/kit/StateButton.h"

#include <utility>

#include "engine/content/Schema.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/widgets/Image.h"

namespace KelvoraUtils::KXToolkitUIElements::UIKit {

void StateButton::Describe(Schema<StateButton>& schema) {
  schema.Base<Button>();
  schema.Field("_stateImage", &StateButton::_stateImage);
  schema.Field("_stateColor", &StateButton::_stateColor);
  schema.Field("_isPressed", &StateButton::_isPressed);
  schema.Action("ChangeState", &StateButton::ChangeState);
  schema.Action("ResetState", &StateButton::ResetState);
}

void StateButton::WhenAwake() {
  // The flag may be loaded as true while the image still has its unpressed look. The view is
  // swapped here without touching the flag.
  if (_isPressed) {
    ChangeView();
  }
}

void StateButton::ChangeState() {
  _isPressed = !_isPressed;
  ChangeView();
}

void StateButton::ResetState() {
  if (_isPressed) {
    ChangeState();
  }
}

void StateButton::ChangeView() {
  const Ref<Image> image = Owner().Find<Image>();
  if (_stateImage) {
    // The shown sprite goes into the field as the stored one goes onto the image, so the same line
    // serves both directions.
    image->SetSprite(std::exchange(_stateImage, image->GetSprite()));
  } else {
    image->SetColor(std::exchange(_stateColor, image->GetColor()));
  }
}

void FlipStateButton::ChangeView() {
  // Negating y twice restores it: a scale of (1, 1, 1) becomes (1, -1, 1) and then (1, 1, 1)
  // again.
  Owner().SetLocalScale(Owner().LocalScale() * Vec3(1, -1, 1));
}

}  // namespace KelvoraUtils::KXToolkitUIElements::UIKit
