#pragma once

#include "engine/core/Color.h"

/// How the tuning panels show a switch: green for on, red for off.
constexpr engine::Color SwitchColor(bool on) {
  return on ? engine::Color{0, 1, 0, 1} : engine::Color{1, 0, 0, 1};
}
