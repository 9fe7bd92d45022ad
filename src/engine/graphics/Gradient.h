#pragma once

#include "engine/core/Color.h"
#include "engine/graphics/Curve.h"

namespace engine {

/// Colours along 0 to 1: `["#f00", "#00f"]`, or `[[0, "#f00"], [0.3, "#00f"]]`. White when empty.
using Gradient = Keyed<Color>;

}  // namespace engine
