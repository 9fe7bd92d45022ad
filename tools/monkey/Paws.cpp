/*
 * Turns dice rolls into presses, moves and releases of up to five fingers. Each call of `Move`
 * stands for one frame: fingers that are down continue their stroke, and free ones may land with a
 * new one. A stroke is chosen whole at landing, and its age then decides where the finger is and
 * when it lifts. The strokes lie in slots by finger, and an empty slot means that the finger is
 * up.
 */
#include "monkey/Paws.h"

#include "engine/input/Input.h"
#include "engine/ui/events/Raycaster.h"
#include "monkey/Sights.h"

namespace {

constexpr float kFramesPerSecond = 60;
/// Clear of the numbers that scripted touches use.
constexpr int kFirstFinger = 10;

constexpr double kShareAimed = 0.75;
constexpr double kShareTogether = 0.2;
constexpr double kShareOfTaps = 0.5;
constexpr double kShareOfHolds = 0.2;
constexpr double kShareOfFlings = 0.3;
constexpr int kLongestTapFrames = 8;
constexpr int kLongestHoldFrames = 240;
constexpr int kLongestDragFrames = 40;
/// A mouse goes on beyond the window, by up to this share of it.
constexpr float kOvershoot = 0.1F;

// Climbs from the frontmost object through its parents, since a touch may hit a part of a button.
// With nothing under the point the answer is false.
bool WouldLeave(Vec2 point) {
  Ref<GameObject> object = Raycasters::Front(point).object;
  while (object && !Sights::IsWayOut(*object)) {
    object = object->Parent();
  }
  return static_cast<bool>(object);
}

}  // namespace

Vec2 Paws::Stroke::Position() const {
  // A drag with 10 moving frames is halfway at age 5. The clamp keeps the finger at its goal while
  // it rests.
  return Lerp(from, to, Clamp01(static_cast<float>(age) / static_cast<float>(movingFrames)));
}

void Paws::Move(const Mood& mood) {
  // A chance per frame: 3 touches per second give 3 / 60 = 0.05.
  bool lands = _dice.Chance(mood.touchesPerSecond / kFramesPerSecond);
  for (int finger = 0; finger < kFingers; ++finger) {
    // A finger that is down finishes its stroke even if the mood now allows fewer fingers. The
    // limit applies to landing alone.
    if (_strokes.at(finger)) {
      Continue(finger);
    } else if (lands && finger < mood.fingers) {
      Land(finger, mood);
      lands = _dice.Chance(kShareTogether);
    }
  }
}

void Paws::LiftAll() {
  for (int finger = 0; finger < kFingers; ++finger) {
    Lift(finger);
  }
}

void Paws::Land(int finger, const Mood& mood) {
  if (const std::optional<Vec2> start = ChooseStart(mood)) {
    _strokes.at(finger) = ChooseStroke(*start);
    Input::Fingers().Press(kFirstFinger + finger, *start);
  }
}

void Paws::Continue(int finger) {
  std::optional<Stroke>& stroke = _strokes.at(finger);
  if (!stroke || ++stroke->age >= stroke->movingFrames + stroke->restingFrames) {
    // A tap or hold has the same start and end, so it sends no moves, and neither does a drag at
    // rest.
    Lift(finger);
  } else if (stroke->from != stroke->to && stroke->age <= stroke->movingFrames) {
    Input::Fingers().Move(kFirstFinger + finger, stroke->Position());
  }
}

void Paws::Lift(int finger) {
  // Emptying the slot first makes a second lift do nothing, so `LiftAll` may also be called with
  // fingers up.
  if (const std::optional<Stroke> stroke = std::exchange(_strokes.at(finger), std::nullopt)) {
    Input::Fingers().Release(kFirstFinger + finger, stroke->Position());
  }
}

std::optional<Vec2> Paws::ChooseStart(const Mood& mood) {
  // `Anywhere` may lie outside the window, but a press has to begin inside.
  Vec2 point = glm::clamp(Anywhere(), Vec2(), Screen::Size());
  if (_dice.Chance(kShareAimed)) {
    if (const std::vector<Touchable> touchables = Sights::Touchables(); !touchables.empty()) {
      point = _dice.OneOf(touchables).point;
    }
  }
  if (!mood.restless && WouldLeave(point)) {
    return std::nullopt;
  }
  return point;
}

Paws::Stroke Paws::ChooseStroke(Vec2 from) {
  if (_dice.Chance(kShareOfTaps)) {
    const int longest = _dice.Chance(kShareOfHolds) ? kLongestHoldFrames : kLongestTapFrames;
    return {.from = from, .to = from, .movingFrames = Frames(longest)};
  }
  const std::vector<Vec2> places = Sights::DropPlaces();
  // Without resting frames the finger lifts straight out of its motion, as in a fling.
  return {.from = from,
          .to = !places.empty() && _dice.Chance(kShareAimed) ? _dice.OneOf(places) : Anywhere(),
          .movingFrames = Frames(kLongestDragFrames),
          .restingFrames = _dice.Chance(kShareOfFlings) ? 0 : Frames(kLongestTapFrames)};
}

Vec2 Paws::Anywhere() {
  const float x = _dice.Between(-kOvershoot, 1 + kOvershoot);
  const float y = _dice.Between(-kOvershoot, 1 + kOvershoot);
  return Vec2(x, y) * Screen::Size();
}

int Paws::Frames(int most) {
  // Adding one keeps a stroke from having zero moving frames, by which `Position` divides.
  return 1 + static_cast<int>(_dice.Below(most));
}
