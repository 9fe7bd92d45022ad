#pragma once

#include "engine/ui/events/Raycaster.h"

namespace engine {

/// What is known about one finger or mouse button. Positions are pixels of the screen.
struct PointerEvent {
  /// The finger id; negative for a mouse button.
  int pointerId = 0;
  Vec2 position;
  /// Movement since the previous frame.
  Vec2 delta;
  Vec2 pressPosition;
  Vec2 wheel;

  /// The front object under the pointer, now and at the press.
  Ref<GameObject> under;
  Ref<GameObject> underAtPress;

  /// The objects that the coming events of this press go to.
  Ref<GameObject> pressed;
  Ref<GameObject> clickTarget;
  Ref<GameObject> dragTarget;
  /// It and all above it have been told that the pointer entered.
  std::vector<Ref<GameObject>> hovered;

  bool dragging = false;
  bool useDragThreshold = true;

  /// How many presses in quick succession the same object has had.
  int clickCount = 0;
  /// Unscaled seconds.
  double clickTime = 0;
  Ref<GameObject> lastPressed;
};

/// A step of the keys, or a chance to act, for the selected object.
struct NavigationEvent {
  /// One unit along one axis, for a move.
  Vec2 direction;
  /// Set by a handler, to keep the keys from meaning anything else in this frame.
  bool used = false;
};

}  // namespace engine
