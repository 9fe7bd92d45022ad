#pragma once

#include <cstdint>

namespace engine {

/// The keys that can be asked about. The letters are consecutive, from A to Z.
// clang-format off
enum class Key : std::uint8_t {
  Back, Enter, Space, Backspace, Delete, Home, End, Left, Right, Up, Down, Backquote,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
};
// clang-format on

}  // namespace engine
