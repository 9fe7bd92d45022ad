#pragma once

#include <optional>

#include "engine/Scripting.h"
#include "engine/tween/Tween.h"

/// A hand that shows a hesitating child a right move: it taps the thing, or takes it to where it
/// belongs. It comes after some seconds without a touch, and again after as many, for as long as
/// the game offers a right move.
class HandHint : public Component {
 public:
  static void Describe(Schema<HandHint>& schema);

 protected:
  /// Where a right move begins, and where it ends when the thing has to be carried.
  struct Gesture {
    Vec2 from;
    std::optional<Vec2> to;
  };

  /// Empty while there is nothing that the child could rightly do.
  virtual std::optional<Gesture> NextGesture() const = 0;

  void EachFrame() override;

 private:
  void Demonstrate(const Gesture& gesture);
  void PutAway();

  Ref<GameObject> _hand;
  /// Seconds without a touch before the hand comes, and between its showings.
  float _patience = 4;
  float _waited = 0;
  Sequence _gesture;
};
