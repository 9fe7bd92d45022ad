#pragma once

namespace engine {

/// Lets content name the debug console.
void AddConsoleTypes();

}  // namespace engine
