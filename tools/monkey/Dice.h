#pragma once

#include <cstdint>
#include <iterator>
#include <random>

/// Chance for the tools, apart from the game's own.
class Dice {
 public:
  explicit Dice(std::uint64_t seed) : _random(seed) {}

  /// `probability` is in 0 to 1.
  bool Chance(double probability) { return Between(0, 1) < probability; }

  float Between(float lowest, float highest) {
    return std::uniform_real_distribution(lowest, highest)(_random);
  }

  /// From 0 to `count` - 1.
  std::size_t Below(std::size_t count) { return _random() % count; }

  /// The list must not be empty.
  template <class List>
  const auto& OneOf(const List& list) {
    return list[Below(std::size(list))];
  }

 private:
  std::mt19937_64 _random;
};
