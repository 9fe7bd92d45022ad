#pragma once

#include <optional>
#include <string>

#include "engine/Scripting.h"
#include "parents/catalogue/ShelfItemInfo.h"

namespace Kelvora::MoreApps {

/// The shelf's three requests. Each is repeated until it gets through, and only what has arrived
/// whole and readable goes into the cache.
class ShelfDownloads {
 public:
  /// Falls back to `englishUrl` for a language that the service lacks. Throws JsonError.
  static Task<MetaJson> Metadata(std::string url, std::string englishUrl, CancellationToken token);
  /// The catalogue; empty when the service refuses it. Throws JsonError.
  static Task<std::optional<ContentJson>> DownloadMetadataJson(MetaJson metadata,
                                                               CancellationToken token);
  static Task<> DownloadImageAndSave(std::string baseUrl, std::string textureName,
                                     CancellationToken token);
};

}  // namespace Kelvora::MoreApps
