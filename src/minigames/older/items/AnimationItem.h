#pragma once

#include "engine/Scripting.h"
#include "engine/tween/Tween.h"

class Dragging;

/// Shakes an item that was the wrong one, and then lets it fly back.
class AnimationItem : public Component {
 public:
  static void Describe(Schema<AnimationItem>& schema);

  void Wrong();
  /// Turns the item to `z` degrees.
  void StartRotation(float z);

  Vec3 startPosition;  ///< The Euler angles at rest.

 protected:
  void WhenAwake() override;
  void WhenStarted() override;

 private:
  void Disable();

  static constexpr float _timeVibro = 0.2F;  ///< Seconds of each turn.

  Vec3 _turnRight;
  Vec3 _turnLeft;
  Ref<Dragging> _dragging;
  Tween _seq;
  bool isClickGame = false;
};
