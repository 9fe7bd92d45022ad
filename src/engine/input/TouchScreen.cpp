/*
 * Queues finger reports and applies them to the touches when a frame begins. Apply refuses a
 * report that would give a finger a second phase in one frame; it then goes back into the queue.
 * _touches and _fingers run in parallel and must change together.
 */
#include "engine/input/TouchScreen.h"

#include <algorithm>
#include <set>
#include <utility>

namespace engine {

void TouchScreen::Press(std::int64_t finger, Vec2 position) {
  _reports.push_back({finger, TouchPhase::Began, position});
}

void TouchScreen::Move(std::int64_t finger, Vec2 position) {
  _reports.push_back({finger, TouchPhase::Moved, position});
}

void TouchScreen::Release(std::int64_t finger, Vec2 position) {
  _reports.push_back({finger, TouchPhase::Ended, position});
}

void TouchScreen::CancelAll() {
  // Presses still queued are dropped and never become touches.
  _reports.clear();
  for (std::size_t i = 0; i < _touches.size(); ++i) {
    _reports.push_back({_fingers[i], TouchPhase::Cancelled, _touches[i].position});
  }
}

void TouchScreen::BeginFrame() {
  ForgetLiftedFingers();
  for (Touch& touch : _touches) {
    touch.phase = TouchPhase::Stationary;
    touch.delta = {};
  }
  // Once one report of a finger waits, its later ones wait too, which keeps their order. A press,
  // move and release in one frame thus show as Began, Moved and Ended over three frames.
  std::set<std::int64_t> waiting;
  for (const Report& report : std::exchange(_reports, {})) {
    if (waiting.contains(report.finger) || !Apply(report)) {
      waiting.insert(report.finger);
      _reports.push_back(report);
    }
  }
}

void TouchScreen::ForgetLiftedFingers() {
  // Runs backwards so that erasing leaves the indices still to visit valid.
  for (auto i = std::ssize(_touches) - 1; i >= 0; --i) {
    if (_touches[i].IsOver()) {
      _touches.erase(_touches.begin() + i);
      _fingers.erase(_fingers.begin() + i);
    }
  }
}

bool TouchScreen::Apply(const Report& report) {
  const auto found = std::ranges::find(_fingers, report.finger);
  if (found == _fingers.end()) {
    // Moves and releases of a finger that never landed are used up without effect.
    return report.phase != TouchPhase::Began || Land(report);
  }
  Touch& touch = _touches[found - _fingers.begin()];
  if (touch.phase == TouchPhase::Began || touch.IsOver()) {
    return false;
  }
  const bool lifts = report.phase == TouchPhase::Ended || report.phase == TouchPhase::Cancelled;
  // The move gets a frame of its own, or a quick flick would look like a tap.
  if (lifts && touch.phase == TouchPhase::Moved) {
    return false;
  }
  if (lifts) {
    touch.phase = report.phase;
  } else if (report.position != touch.position) {
    touch.phase = TouchPhase::Moved;
  }
  // Several moves in a frame add up: 10 to 13 to 18 gives a delta of 8.
  touch.delta += report.position - touch.position;
  touch.position = report.position;
  return true;
}

bool TouchScreen::Land(const Report& report) {
  if (!_multiTouch && !_touches.empty()) {
    // It waits for a finger that is just leaving, and is dropped beside one that stays.
    return !std::ranges::all_of(_touches, &Touch::IsOver);
  }
  _touches.push_back({.fingerId = FreeFingerId(), .position = report.position});
  _fingers.push_back(report.finger);
  return true;
}

int TouchScreen::FreeFingerId() const {
  int id = 0;
  while (std::ranges::find(_touches, id, &Touch::fingerId) != _touches.end()) {
    ++id;
  }
  return id;
}

}  // namespace engine
