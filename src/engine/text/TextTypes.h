#pragma once

namespace engine {

/// Lets content name the text components and assets.
void AddTextTypes();

}  // namespace engine
