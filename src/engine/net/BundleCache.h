#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/Bundle.h"
#include "engine/net/HttpRequest.h"

namespace engine {

/// Which bundle to fetch, and what the cache calls it.
struct BundleRequest {
  std::string name;
  std::string url;
  std::string cacheEntry;
  /// Called once a frame during a download, with 0 to 1.
  std::function<void(float)> onProgress;
};

/// How a request for a bundle ended.
struct BundleResponse : HttpResponse {
  /// Set, and loaded, on success.
  Ref<Bundle> bundle;
};

/// Keeps downloaded bundles across launches, one version of each, as `App::Get<BundleCache>()`.
/// It begins with one folder in the temporary cache.
class BundleCache {
 public:
  BundleCache();

  /// Makes a folder the one that downloads are written to; the earlier ones are still read. False,
  /// with nothing changed, when it cannot be created.
  bool AddFolder(const std::filesystem::path& folder);

  bool IsCached(std::string_view entry) const;
  void Clear(std::string_view entry) const;
  void ClearAll() const;

  /// Loads the cached copy, or else downloads and caches the bundle. A damaged one is a
  /// data-processing error, and is not kept.
  Task<BundleResponse> Get(BundleRequest request, CancellationToken token = {}) const;

 private:
  /// Where the entry is, or else where it would be written.
  std::filesystem::path FolderOf(std::string_view entry) const;

  std::vector<std::filesystem::path> _roots;
};

}  // namespace engine
