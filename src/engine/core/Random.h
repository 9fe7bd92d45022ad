#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

/// A seeded stream of random numbers that is the same on every machine.
class Random {
 public:
  explicit Random(std::uint64_t seed) : _state(seed) {}

  /// The generator that the whole game shares, seeded by the app's options.
  static Random& Shared();

  /// From `min` up to but excluding `max`; `min` when there is nothing between.
  int Range(int min, int max);
  float Range(float min, float max);

  /// In 0 to 1.
  float Value();
  std::uint64_t Bits();

  template <class T>
  const T& Pick(const std::vector<T>& items) {
    return items.at(Range(0, static_cast<int>(items.size())));
  }

  template <class T>
  void Shuffle(std::vector<T>& items) {
    for (int count = static_cast<int>(items.size()); count > 1; --count) {
      std::swap(items[count - 1], items[Range(0, count)]);
    }
  }

 private:
  std::uint64_t _state;
};

}  // namespace engine
