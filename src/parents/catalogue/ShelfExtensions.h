#pragma once

#include <string>

namespace Kelvora::MoreApps {

/// The pieces of a metadata document's address.
class ShelfExtensions {
 public:
  /// The service's code for a language of the interface.
  static std::string GetLanguage(const std::string& languageShortCode);
  static std::string GetMetadataName() { return "metadata"; }
  static std::string GetCurrentPlatform();
};

}  // namespace Kelvora::MoreApps
