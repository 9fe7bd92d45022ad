#pragma once

#include <functional>

#include "engine/Scripting.h"
#include "engine/tween/Tween.h"

namespace engine {
class SpriteRenderer;
}

namespace Gameplay::Mission {

/// The steps that rewards are made of: a picture's flight to its place, and what follows from its
/// arrival. Times are seconds, and places are local to the picture's parent.
class Flight {
 public:
  /// Starts a time line that ends with `owner`. The picture sets off after `delay`.
  Flight(const WeakOwner& owner, SpriteRenderer& picture, float duration, float delay = 0);

  /// Makes the picture a child of `holder` at once, where it is.
  Flight& Into(GameObject& holder);
  Flight& Into(const Component& holder) { return Into(holder.Owner()); }
  /// Sets the sorting order at once.
  Flight& Order(int order);

  // These take the whole flight.
  Flight& MoveTo(Vec2 place);
  Flight& RotateTo(float degrees);
  Flight& ScaleTo(float scale);
  Flight& Fade();

  // These count from the arrival.
  Flight& OnArrival(std::function<void()> action) { return After(0, std::move(action)); }
  Flight& After(float seconds, std::function<void()> action);
  Flight& From(float seconds, const Tween& tween);
  Flight& OrderOnArrival(int order);
  /// Makes the picture invisible, once something else shows it in its place.
  Flight& ClearAfter(float seconds);
  /// Switches the picture off, and `successor` on.
  Flight& Becomes(const Component& successor);

 private:
  Sequence _sequence;
  Ref<SpriteRenderer> _picture;
  float _duration;
  float _delay;
};

}  // namespace Gameplay::Mission
