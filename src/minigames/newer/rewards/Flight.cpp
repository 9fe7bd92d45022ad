/*
 * Builds one tween time line for a picture from chained calls. Parent and sorting order change at
 * once, while the other calls insert steps into the sequence. Movements start at the delay and run
 * side by side; whatever follows the arrival is placed at delay plus duration.
 */
#include "minigames/newer/rewards/Flight.h"

#include "engine/graphics/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace Gameplay::Mission {

Flight::Flight(const WeakOwner& owner, SpriteRenderer& picture, float duration, float delay)
    : _sequence(owner), _picture(picture), _duration(duration), _delay(delay) {}

Flight& Flight::Into(GameObject& holder) {
  _picture->Owner().SetParent(holder);
  return *this;
}

Flight& Flight::Order(int order) {
  _picture->SetSortingOrder(order);
  return *this;
}

Flight& Flight::MoveTo(Vec2 place) {
  // Depth is part of the target: the picture ends at a local z of 0.
  _sequence.Insert(_delay, Tweens::LocalMove(_picture->Owner(), Vec3(place, 0), _duration));
  return *this;
}

Flight& Flight::RotateTo(float degrees) {
  _sequence.Insert(_delay, Tweens::Rotate(_picture->Owner(), {0, 0, degrees}, _duration));
  return *this;
}

Flight& Flight::ScaleTo(float scale) {
  _sequence.Insert(_delay, Tweens::Scale(_picture->Owner(), scale, _duration));
  return *this;
}

Flight& Flight::Fade() {
  _sequence.Insert(_delay, Tweens::Fade(*_picture, 0, _duration));
  return *this;
}

Flight& Flight::After(float seconds, std::function<void()> action) {
  // With a delay of 0.5, a duration of 1 and 0.2 seconds here, the action runs at 1.7.
  _sequence.InsertCallback(_delay + _duration + seconds, std::move(action));
  return *this;
}

Flight& Flight::From(float seconds, const Tween& tween) {
  _sequence.Insert(_delay + _duration + seconds, tween);
  return *this;
}

Flight& Flight::OrderOnArrival(int order) {
  // The callback holds the picture's reference and not `this`, because a flight object may be a
  // temporary that is gone by the arrival.
  return OnArrival([picture = _picture, order] { picture->SetSortingOrder(order); });
}

Flight& Flight::ClearAfter(float seconds) {
  return After(seconds, [picture = _picture] { picture->SetColor(Color::Clear()); });
}

Flight& Flight::Becomes(const Component& successor) {
  return OnArrival([picture = _picture, object = Ref<GameObject>(successor.Owner())] {
    picture->Owner().SetActive(false);
    object->SetActive(true);
  });
}

}  // namespace Gameplay::Mission
