/*
 * Builds the inherited state by walking from the root down to the object, letting the enabled
 * effects on each step change it.
 */
#include "engine/ui/canvas/CanvasState.h"

namespace engine {

CanvasState CanvasState::Of(const GameObject& object) {
  // The recursion reaches the root first, so outer effects apply before inner ones.
  CanvasState state = object.Parent() ? Of(*object.Parent()) : CanvasState();
  state.Enter(object);
  return state;
}

void CanvasState::Enter(const GameObject& object) {
  for (int i = 0; i < object.ComponentCount(); ++i) {
    const Component& component = object.ComponentAt(i);
    const auto* effect = dynamic_cast<const ICanvasEffect*>(&component);
    if (effect != nullptr && component.IsEnabled()) {
      effect->Apply(*this);
    }
  }
}

}  // namespace engine
