#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>

#include "engine/storage/Preferences.h"

/// Adds to a saved number, which stops at the ends of its range whatever the store holds.
inline void AddToSavedCounter(std::string_view key, int amount) {
  using Limits = std::numeric_limits<int>;
  const std::int64_t sum = std::int64_t{engine::Preferences::GetInt(key)} + amount;
  const auto held = std::clamp<std::int64_t>(sum, Limits::min(), Limits::max());
  engine::Preferences::SetInt(key, static_cast<int>(held));
}
