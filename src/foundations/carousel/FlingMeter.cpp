#include "foundations/carousel/FlingMeter.h"

namespace CoreUtils::CustomScrollView {

namespace {

constexpr std::size_t kSamplesKept = 4;
constexpr float kRestSeconds = 0.5F;

}  // namespace

void FlingMeter::Restart() {
  _samples.clear();
  _previousTime = Time::Real();
}

void FlingMeter::GatherTouchMove(Vec2 displacement) {
  const double now = Time::Real();
  _samples.push_back({displacement, static_cast<float>(now - _previousTime)});
  _previousTime = now;
  if (_samples.size() > kSamplesKept) {
    _samples.pop_front();
  }
}

Vec2 FlingMeter::CalculateTouchMoveVelocity() const {
  Sample total;
  for (const Sample& sample : _samples) {
    total.displacement += sample.displacement;
    total.seconds += sample.seconds;
  }
  return total.seconds > 0 && total.seconds < kRestSeconds ? total.displacement / total.seconds
                                                           : Vec2();
}

}  // namespace CoreUtils::CustomScrollView
