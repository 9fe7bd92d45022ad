#pragma once

namespace engine {

/// Lets content name the sound components and assets.
void AddAudioTypes();

}  // namespace engine
