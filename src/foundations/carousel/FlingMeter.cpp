/*
 * Keeps a sliding window of finger steps and divides their summed displacement by their summed
 * time. `Restart` sets the moment from which the first step is timed, so it belongs before each
 * new drag.
 */
#include "foundations/carousel/FlingMeter.h"

#include <numeric>

namespace CoreUtils::CustomScrollView {
namespace {

constexpr std::size_t kSamplesKept = 4;

template <class T>
T Sum(const std::deque<T>& values) {
  return std::accumulate(values.begin(), values.end(), T(0));
}

}  // namespace

void FlingMeter::Restart() {
  _touchMoveDisplacements.clear();
  _touchMoveTimeDeltas.clear();
  _touchMovePreviousTimestamp = Time::Real();
}

void FlingMeter::GatherTouchMove(Vec2 displacement) {
  const double now = Time::Real();
  _touchMoveDisplacements.push_back(displacement);
  _touchMoveTimeDeltas.push_back(static_cast<float>(now - _touchMovePreviousTimestamp));
  _touchMovePreviousTimestamp = now;
  if (_touchMoveDisplacements.size() > kSamplesKept) {
    _touchMoveDisplacements.pop_front();
    _touchMoveTimeDeltas.pop_front();
  }
}

Vec2 FlingMeter::CalculateTouchMoveVelocity() const {
  const float seconds = Sum(_touchMoveTimeDeltas);
  // This also keeps the division from meeting zero. Four steps of 10 px in 0.02 s each give 40 /
  // 0.08 = 500.
  if (seconds <= 0 || seconds >= _touchTotalTimeThreshold) {
    return {};
  }
  return Sum(_touchMoveDisplacements) / seconds;
}

}  // namespace CoreUtils::CustomScrollView
