#pragma once

#include "engine/ui/canvas/CanvasState.h"

namespace engine {

/// Hides all of its object's tree that lies outside its rectangle, from the eye and from touches.
class Mask : public Component, public ICanvasEffect {
 public:
  void Apply(CanvasState& state) const override;
};

}  // namespace engine
