/*
 * Narrows the inherited clip to the mask's world rectangle, so nested masks leave their overlap.
 */
#include "engine/ui/canvas/Mask.h"

#include "engine/ui/layout/RectTransform.h"

namespace engine {

void Mask::Apply(CanvasState& state) const {
  const Rect area = RectTransform::Of(Owner()).WorldRect();
  state.clip = state.clip ? state.clip->Intersection(area) : area;
}

}  // namespace engine
