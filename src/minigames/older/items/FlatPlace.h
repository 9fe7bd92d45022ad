#pragma once

#include "engine/Scripting.h"

/// Where an item goes to be at `object`, or that many units above it: items stay at depth 0.
inline Vec3 FlatPlace(const GameObject& object, float above = 0) {
  return {object.Position().x, object.Position().y + above, 0};
}
