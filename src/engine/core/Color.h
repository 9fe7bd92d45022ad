/*
 * A small colour value with per-channel arithmetic that can be done at compile time, and a parser
 * for hex text. The operators work on alpha just as on the other channels.
 */
#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// A colour with straight alpha, each channel in 0 to 1. White by default.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }

  /// Reads "#rgb", "#rrggbb" or "#rrggbbaa".
  static std::optional<Color> Parse(std::string_view text);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  // Tints one colour by another; white leaves it as it was.
  constexpr Color operator*(Color other) const {
    return {r * other.r, g * other.g, b * other.b, a * other.a};
  }
  // Sums are not clamped: 0.8 + 0.5 gives 1.3. Likewise a difference can fall below 0.
  constexpr Color operator+(Color other) const {
    return {r + other.r, g + other.g, b + other.b, a + other.a};
  }
  constexpr Color operator-(Color other) const {
    return {r - other.r, g - other.g, b - other.b, a - other.a};
  }
  constexpr Color operator*(float factor) const {
    return {r * factor, g * factor, b * factor, a * factor};
  }
  bool operator==(const Color&) const = default;
};

}  // namespace engine
