#pragma once

#include <filesystem>

#include "engine/Scripting.h"

namespace engine {
class Texture;
}

namespace CoreUtils {

/// Loads pictures from files outside the content.
class ActionsUtils {
 public:
  /// Named after the file, up to its first dot. Empty when the file is missing, or is no picture.
  static Ref<Texture> LoadPNG(const std::filesystem::path& filePath);
};

}  // namespace CoreUtils
