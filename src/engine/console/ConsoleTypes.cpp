/*
 * Registers the console component with `Types` through its class alone.
 */
#include "engine/console/ConsoleTypes.h"

#include "engine/console/DebugConsole.h"
#include "engine/content/Types.h"

namespace engine {

void AddConsoleTypes() {
  Types::Add<DebugConsole>();
}

}  // namespace engine
