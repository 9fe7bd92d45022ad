/*
 * Derives its numbers from one 64-bit state that each draw advances, so the order of calls
 * determines the results.
 */
#include "engine/core/Random.h"

#include "engine/core/App.h"

namespace engine {

Random& Random::Shared() {
  if (auto* shared = App::Find<Random>()) {
    return *shared;
  }
  return App::Provide<Random>(std::make_shared<Random>(App::Current().Options().seed));
}

int Random::Range(int min, int max) {
  if (max <= min) {
    return min;
  }
  // The subtraction is done in 64 bits because the full `int` range spans 4294967295, which would
  // overflow `int`.
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Bits() % span));
}

float Random::Range(float min, float max) {
  return min + (max - min) * Value();
}

float Random::Value() {
  // A `float` holds 24 bits exactly, so the largest result is 16777215/16777216, below 1.
  constexpr int kFloatBits = 24;
  return static_cast<float>(Bits() >> (64 - kFloatBits)) / (1 << kFloatBits);
}

// SplitMix64, which gives good streams even for neighbouring seeds.
std::uint64_t Random::Bits() {
  _state += 0x9e3779b97f4a7c15;
  std::uint64_t bits = _state;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return bits ^ (bits >> 31);
}

}  // namespace engine
