#pragma once

namespace engine {

/// Lists the interface's components, so that content can name them.
void AddUiTypes();

}  // namespace engine
