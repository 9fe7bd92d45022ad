/*
 * Keeps a sorted histogram of durations and walks it from the shortest up to find percentiles.
 */
#include "playtest/FrameTimes.h"

#include <cmath>

namespace {

constexpr double kHundredths = 100;

}  // namespace

void FrameTimes::Add(double milliseconds) {
  // 16.67 ms is counted under 1667.
  ++_countByHundredths[std::lround(milliseconds * kHundredths)];
  ++_count;
}

double FrameTimes::Percentile(double share) const {
  int passed = 0;
  for (const auto& [hundredths, count] : _countByHundredths) {
    passed += count;
    if (passed >= share * _count) {
      return static_cast<double>(hundredths) / kHundredths;
    }
  }
  // Without any frames the answer is zero.
  return 0;
}
