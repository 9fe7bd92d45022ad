/*
 * Derives two readings of the current world: its name in lower case and its position in the menu.
 */
#include "services/progress/Variables.h"

#include <algorithm>

#include "engine/core/Enum.h"
#include "engine/core/Letters.h"

std::string Variables::GetCurrentLocationName() {
  return LowerCase(EnumName(*CurrentPack));
}

// The enum value is no substitute: Candy is 0 there but stands at index 1. Index 0, the fallback,
// is Forest's.
int Variables::GetPackIndexByPriority() {
  const auto* found = std::ranges::find(PackPriority, *CurrentPack);
  if (found == PackPriority.end()) {
    Log::Error("Pack {} index not found", EnumName(*CurrentPack));
    return 0;
  }
  return static_cast<int>(found - PackPriority.begin());
}
