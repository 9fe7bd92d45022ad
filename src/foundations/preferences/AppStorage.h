#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Scripting.h"
#include "foundations/preferences/AppSection.h"

namespace engine {
class Texture;
}

/// JSON texts and pictures in the persistent data folder, one folder for each section. File names
/// are lower-cased. A failed write, and a name that is empty or would leave the section's folder,
/// throw FileError.
class AppStorage {
 public:
  /// The address below which pictures are downloaded.
  static inline AppLocal<std::string> CdnDomain;
  static void SetDomain(std::string domain);

  static std::filesystem::path GetPath(AppSection section, std::string_view fileName,
                                       std::string_view extension);

  static void SaveJSON(AppSection section, std::string_view fileName, std::string_view json);
  /// Logs an error when the file is missing.
  static std::optional<std::string> LoadJSON(AppSection section, std::string_view fileName);

  static void SaveTexture2D(AppSection section, std::string_view fileName, const Texture& picture);
  /// Empty when the file is missing or damaged.
  static Ref<Texture> LoadTexture2D(AppSection section, std::string_view fileName);
};
