#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/Scripting.h"
#include "parents/catalogue/ShelfItemInfo.h"

namespace engine {
class Sprite;
}

namespace Kelvora::MoreApps {

/// The folder that holds the catalogue and its pictures. Their names come from the server, and
/// none of them reaches outside it.
class ShelfCache {
 public:
  static std::filesystem::path shefPersistantDataPath();
  static bool IsAllowedName(const std::string& name);
  /// Throws FileError for a name that is not allowed.
  static std::filesystem::path GetShelfFilePath(const std::string& name);
  static bool Has(const std::string& name);
  /// Empty when it is missing or is no picture.
  static Ref<Sprite> LoadSprite(const std::string& name);
  /// The name by which the shelf button finds an app's icon.
  static std::string ButtonIconName(const std::string& bundleId) { return bundleId + "-icon.png"; }

  /// Empty unless the catalogue is there, is readable and was stored for the metadata's hash.
  static std::optional<ContentJson> LoadMetadataJson(const MetaJson& metadata);
  static void StoreCatalogue(const MetaJson& metadata, const std::string& text);
};

}  // namespace Kelvora::MoreApps
