#pragma once

namespace engine {

/// How many `Object`s the process holds in memory, destroyed or not. It is for finding leaks.
int LiveObjectCount();

}  // namespace engine
