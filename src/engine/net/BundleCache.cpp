/*
 * Finds a bundle in a list of cache folders, or downloads and unpacks it into the last of them,
 * and then loads it. An entry is a folder named after its escaped text, and that folder's presence
 * is the whole record of its being cached. `Get` takes its folder from `FolderOf` for both reading
 * and writing.
 */
#include "engine/net/BundleCache.h"

#include <utility>

#include "engine/core/Workers.h"
#include "engine/net/Http.h"
#include "engine/net/Url.h"
#include "engine/storage/AppFolders.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// Keeps the entries apart from whatever else a cache folder holds.
constexpr const char* kSubfolder = "bundle-cache";
// 128 shifted by 20 bits is 134,217,728 bytes, or 128 MiB.
constexpr size_t kMaxBundleBytes = size_t{128} << 20;

/// Entry names come from servers: whatever the text, it names one folder directly below the root.
fs::path EntryFolder(const fs::path& root, std::string_view entry) {
  // With the suffix, not even ".." or an empty name can stand for the parent or for the root
  // itself.
  return root / (Url::Escape(entry) + ".entry");
}

bool IsFolder(const fs::path& path) {
  std::error_code ignored;
  // The error code keeps a missing or unreadable path from throwing; it counts as no folder.
  return fs::is_directory(path, ignored);
}

}  // namespace

BundleCache::BundleCache() : _roots{AppFolders::TemporaryCache() / kSubfolder} {}

bool BundleCache::AddFolder(const fs::path& folder) {
  const fs::path root = folder / kSubfolder;
  try {
    Files::CreateFolder(root);
  } catch (const FileError&) {
    return false;
  }
  // Adding a known folder moves it to the end without a duplicate: A, B and then A again gives B,
  // A.
  std::erase(_roots, root);
  _roots.push_back(root);
  return true;
}

bool BundleCache::IsCached(std::string_view entry) const {
  return IsFolder(FolderOf(entry));
}

void BundleCache::Clear(std::string_view entry) const {
  // Each root is cleared, or a copy in an earlier one would still be found.
  for (const fs::path& root : _roots) {
    Files::Delete(EntryFolder(root, entry));
  }
}

void BundleCache::ClearAll() const {
  for (const fs::path& root : _roots) {
    Files::Delete(root);
  }
}

Task<BundleResponse> BundleCache::Get(BundleRequest request, CancellationToken token) const {
  const fs::path folder = FolderOf(request.cacheEntry);
  const bool wasCached = IsFolder(folder);
  BundleResponse response;
  // A cached entry is used without asking the server, so a new version needs another entry name or
  // a `Clear`.
  if (!wasCached) {
    HttpRequest download = HttpRequest::Get(request.url);
    download.maxReplyBytes = kMaxBundleBytes;
    download.onProgress = std::move(request.onProgress);
    response = {co_await Http::Send(std::move(download), token), nullptr};
    if (!response.Succeeded()) {
      co_return response;
    }
  }
  try {
    if (!wasCached) {
      // The archive is moved out of the response, so the caller gets no body and the bytes go when
      // the worker's task does.
      Bundle::LogSkipped(co_await RunOnWorker([archive = std::exchange(response.body, {}), folder] {
        return Bundle::Unpack(archive, folder);
      }));
    }
    token.ThrowIfCancelled();
    response.bundle = Make<Bundle>(request.name, folder);
  } catch (const std::exception& error) {
    // A folder left here would count as cached and fail again at the next call.
    Files::Delete(folder);
    response.result = HttpResult::DataProcessingError;
    response.error = error.what();
  }
  co_return response;
}

fs::path BundleCache::FolderOf(std::string_view entry) const {
  for (const fs::path& root : _roots) {
    if (IsFolder(EntryFolder(root, entry))) {
      return EntryFolder(root, entry);
    }
  }
  // `_roots` is never empty: the constructor puts one in, and `AddFolder` erases just before it
  // appends.
  return EntryFolder(_roots.back(), entry);
}

}  // namespace engine
