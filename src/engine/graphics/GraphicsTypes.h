#pragma once

namespace engine {

/// Lets content name the components and assets that draw.
void AddGraphicsTypes();

}  // namespace engine
