/*
 * Combines a control's own switch with the state its canvas groups give it; asking afresh each
 * time means no cached answer goes stale.
 */
#include "engine/ui/widgets/Control.h"

#include "engine/content/Schema.h"
#include "engine/ui/canvas/CanvasState.h"

namespace engine {

void Control::Describe(Schema<Control>& schema) {
  schema.Field("interactable", &Control::_interactable);
  schema.Action("SetInteractable", &Control::SetInteractable);
}

bool Control::IsInteractable() const {
  return _interactable && CanvasState::Of(Owner()).interactable;
}

}  // namespace engine
