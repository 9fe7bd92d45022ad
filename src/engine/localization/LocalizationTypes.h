#pragma once

namespace engine {

/// Lets content name the component that localises a text.
void AddLocalizationTypes();

}  // namespace engine
