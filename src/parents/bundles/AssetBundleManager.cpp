/*
 * Keeps one bundle loaded at a time, taken from the network, the bundle cache or the files shipped
 * with the app. On start a manager sets the shared `url`, registers the cache folder and compares
 * the server's checksum list with the stored one, clearing cached bundles whose checksum differs.
 * `DownloadBundle` and `LoadAssetBundle` both unload the previous bundle before they fetch
 * another, and leave the result in the shared `activeAssetBundle`. Downloads build their address
 * from `url`, so a manager has to start before the first of them.
 */
#include "parents/bundles/AssetBundleManager.h"

#include <algorithm>
#include <vector>

#include "engine/content/Schema.h"
#include "engine/core/Letters.h"
#include "engine/net/Bundle.h"
#include "engine/net/BundleCache.h"
#include "engine/net/Http.h"
#include "engine/net/Url.h"
#include "engine/storage/AppFolders.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "foundations/native/MyNativeBindings.h"
#include "foundations/target/Context.h"
#include "foundations/web/InternetManager.h"
#include "platform/DeviceFacts.h"
#include "platform/Product.h"

namespace CoreUtils {
namespace {

constexpr const char* kChecksumFile = "checksum.json";
constexpr std::string_view kExtension = ".bundle";
/// Each list is compared with the one before, entry by entry.
constexpr size_t kMostBundles = 64;

/// A bundle's file name, and a text that changes when the file does.
struct Checksum {
  std::string name;
  std::string crc;
};

std::vector<Checksum> ParseChecksums(const std::string& text) {
  const Json list = Json::Parse(text);
  if (!list.IsArray()) {
    throw JsonError("The checksums are not a list");
  }
  std::vector<Checksum> checksums;
  for (const Json& entry : list.FirstItems(kMostBundles, kChecksumFile)) {
    checksums.push_back({entry["name"].AsText(), entry["crc"].AsText()});
  }
  return checksums;
}

/// None when the file is missing or unreadable.
std::vector<Checksum> StoredChecksums(const std::filesystem::path& file) {
  try {
    // A first start has no file, and the empty list then makes `OnRequestCompleted` delete nothing
    // and simply store the reply.
    return Files::Exists(file) ? ParseChecksums(Files::Read(file)) : std::vector<Checksum>();
  } catch (const std::exception& error) {
    Log::Warning("[AssetBundleManager] Replacing {}: {}", kChecksumFile, error.what());
    return {};
  }
}

std::string CacheEntryOf(const std::string& name) {
  // Cache lookups, downloads and deletions all go through this key, so a change here orphans the
  // entries that are already cached.
  return name + "-scene";
}

std::string FileNameOf(const std::string& name) {
  return name + std::string(kExtension);
}

bool IsActive(const std::string& name) {
  return AssetBundleManager::activeAssetBundle &&
         AssetBundleManager::activeAssetBundle->Name() == name;
}

bool IsApplePhone() {
  return App::Get<platform::DeviceFacts>().runtime == platform::RuntimePlatform::IPhone;
}

std::string DevicePlatform() {
  if (IsApplePhone()) {
    return "ios";
  }
  return Context::TargetStore() == Store::STORE_AMAZON ? "amazon" : "android";
}

void DeleteBundle(const std::string& name) {
  Log::Info("deleting bundle: {}", name);
  // The loaded bundle is released before its cache entry is cleared, so that `activeAssetBundle`
  // does not go on naming a deleted bundle.
  if (IsActive(name)) {
    AssetBundleManager::UnloadActiveBundle();
  }
  App::Get<BundleCache>().Clear(CacheEntryOf(name));
}

}  // namespace

void AssetBundleManager::Describe(Schema<AssetBundleManager>& schema) {
  schema.Field("testPlatform", &AssetBundleManager::testPlatform);
  schema.Field("testBuildNumber", &AssetBundleManager::testBuildNumber);
}

void AssetBundleManager::WhenStarted() {
  // The address and the cache folder are set first, because the check reads `url` and may clear
  // entries from the cache.
  url = BaseAddress();
  Log::Info("URL CDN: {}", *url);
  AddCacheAtPath(AppFolders::PersistentData());
  CheckForChanges();
}

std::string AssetBundleManager::BaseAddress() const {
  using KXToolkitUtilities::NativeBindings::MyNativeBindings;
  // The parts are root, product identifier, platform and build number, each closed by a slash, so
  // file names can be appended directly. In the editor, the default test fields give "ios/820/"
  // after the identifier.
  return fmt::format("{}{}/{}/{}/", kRoot, App::Get<platform::Product>().identifier,
                     Context::IsEditor() ? testPlatform : DevicePlatform(),
                     Context::IsEditor() ? testBuildNumber : MyNativeBindings::GetBuildNumber());
}

void AssetBundleManager::AddCacheAtPath(const std::filesystem::path& folder) {
  App::Get<BundleCache>().AddFolder(folder);
}

Routine AssetBundleManager::CheckForChanges() {
  const std::string address = *url + kChecksumFile;
  Log::Info("url: {}", address);
  // Without a connection the stored list stays as it is, and the comparison waits for a later
  // start.
  if (!InternetManager::IsInternetWorking()) {
    Log::Info("Internet not working");
    co_return;
  }
  const HttpResponse reply = co_await Http::Send(HttpRequest::Get(address), DestroyToken());
  if (reply.Succeeded()) {
    OnRequestCompleted(reply.body);
  } else {
    Log::Info(": Error: {}", reply.error);
  }
}

void AssetBundleManager::OnRequestCompleted(const std::string& reply) {
  if (reply.empty()) {
    return;
  }
  Log::Info(Log::Excerpt(reply));
  const std::vector<Checksum> current = ParseChecksums(reply);
  const std::filesystem::path file = AppFolders::PersistentData() / kChecksumFile;
  // Only a bundle in both lists with differing checksums is dropped. If "zoo.bundle" had "a1" and
  // now has "b2", the cache entry "zoo-scene" goes; a bundle that is new or no longer listed is
  // left alone.
  for (const Checksum& old : StoredChecksums(file)) {
    const auto now = std::ranges::find(current, old.name, &Checksum::name);
    if (now != current.end() && now->crc != old.crc && old.name.ends_with(kExtension)) {
      // The extension test above keeps this subtraction from wrapping round: "zoo.bundle" has 10
      // letters, less 7 for ".bundle", which leaves "zoo".
      DeleteBundle(old.name.substr(0, old.name.size() - kExtension.size()));
    }
  }
  // Last, so that an app that is killed before here still sees the changes at its next start.
  Files::Write(file, reply);
}

// Takes the name exactly as given, whereas `LoadAssetBundle` and `IsBundleDownloaded` put it in
// lower case. Callers therefore pass lower case, or the cache entries will not match.
Task<AssetBundleManager::Download> AssetBundleManager::DownloadBundle(
    std::string name, std::function<void(float)> onProgress, CancellationToken token) {
  if (IsActive(name)) {
    // Reported as cached because nothing was downloaded, so the caller has no progress to finish.
    co_return Download{*activeAssetBundle, true};
  }
  UnloadActiveBundle();
  const BundleCache& cache = App::Get<BundleCache>();
  // Asked before the request, which may itself fill the cache and would make every download look
  // cached.
  const bool wasCached = cache.IsCached(CacheEntryOf(name));
  // A source of its own, linked to the caller's token, lets a lost connection stop the download
  // while the token still tells whether the caller gave up.
  const CancellationSource connection = CancellationSource::Linked({token});
  // The connection is checked at each progress report, and the callback is not run once the
  // download has been cancelled.
  const auto report = [onProgress, connection](float progress) {
    if (!InternetManager::IsInternetWorking()) {
      connection.Cancel();
    } else if (onProgress && !connection.IsCancelled()) {
      Log::Info("Progres: {}", progress);
      onProgress(progress);
    }
  };
  const std::string address = *url + Url::Escape(FileNameOf(name));
  Log::Info("url: {}", address);
  try {
    // Only cancellation is caught below; other exceptions pass on to the caller.
    const BundleResponse reply =
        co_await cache.Get({name, address, CacheEntryOf(name), report}, connection.Token());
    activeAssetBundle = reply.bundle;
    co_return Download{reply.bundle, wasCached};
  } catch (const Cancelled&) {
    // Unless the caller has given up, the network has gone.
    token.ThrowIfCancelled();
    co_return Download{};
  }
}

Task<Ref<Bundle>> AssetBundleManager::LoadAssetBundle(std::string name) {
  name = LowerCase(name);
  if (!IsActive(name)) {
    UnloadActiveBundle();
    // Shipped bundles have two folders only, so a build for the Amazon store reads "android" here,
    // unlike in `DevicePlatform`.
    const auto folder = AppFolders::StreamingAssets() / (IsApplePhone() ? "ios" : "android");
    const Ref<Bundle> bundle =
        co_await Bundle::LoadFromFile(name, folder / Url::Escape(FileNameOf(name)));
    activeAssetBundle = bundle;
  }
  if (!activeAssetBundle) {
    Log::Info("Failed to load AssetBundle!{}", name);
  }
  co_return *activeAssetBundle;
}

bool AssetBundleManager::IsBundleDownloaded(const std::string& name) {
  return App::Get<BundleCache>().IsCached(CacheEntryOf(LowerCase(name)));
}

void AssetBundleManager::UnloadActiveBundle() {
  // The shared reference is emptied before the unload, so `IsActive` no longer matches the bundle.
  // With nothing loaded this does nothing.
  if (const Ref<Bundle> bundle = std::exchange(*activeAssetBundle, nullptr)) {
    bundle->Unload();
  }
}

void BundlesController::Describe(Schema<BundlesController>& schema) {
  schema.Field("scenesAsSeperateBundles", &BundlesController::scenesAsSeperateBundles);
  schema.Field("productName", &BundlesController::productName);
}

}  // namespace CoreUtils
