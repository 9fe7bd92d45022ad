/*
 * Folds a group's settings into the state that its object and everything below it inherit.
 */
#include "engine/ui/canvas/CanvasGroup.h"

#include "engine/content/Schema.h"
#include "engine/core/Maths.h"

namespace engine {

void CanvasGroup::Describe(Schema<CanvasGroup>& schema) {
  schema.Field("alpha", &CanvasGroup::_alpha);
  schema.Field("blocksRaycasts", &CanvasGroup::_blocksRaycasts);
  schema.Field("interactable", &CanvasGroup::_interactable);
  schema.Action("SetBlocksRaycasts", &CanvasGroup::SetBlocksRaycasts);
}

void CanvasGroup::Apply(CanvasState& state) const {
  // Nested groups multiply: 0.5 inside 0.5 leaves 0.25. An inner group cannot undo a false from an
  // outer one.
  state.alpha *= Clamp01(_alpha);
  state.takesTouches &= _blocksRaycasts;
  state.interactable &= _interactable;
}

}  // namespace engine
