#pragma once

#include <optional>

#include "engine/core/GameObject.h"

namespace engine {

/// What an object on a canvas inherits from itself and from the objects above it.
struct CanvasState {
  float alpha = 1;
  bool takesTouches = true;
  bool interactable = true;
  /// Nothing outside this part of the world shows or is touched.
  std::optional<Rect> clip;
  /// Moves the picture within the world, and leaves the touchable area where it is.
  Affine distortion;
  /// A layout above runs from right to left, and pictures turn back within their rectangles.
  bool mirrored = false;

  static CanvasState Of(const GameObject& object);
  /// Adds the effects on one object.
  void Enter(const GameObject& object);
};

/// A component that changes how its object and all below it are drawn and touched.
class ICanvasEffect {
 public:
  virtual ~ICanvasEffect() = default;
  virtual void Apply(CanvasState& state) const = 0;
};

}  // namespace engine
