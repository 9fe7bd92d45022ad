#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/Scripting.h"

namespace engine {
class Bundle;
}

namespace CoreUtils {

/// Fetches bundles of scenes from the maker's network, and drops the cached ones that have changed
/// there. One bundle is loaded at a time.
class AssetBundleManager : public Component {
 public:
  static constexpr const char* kRoot = "https://cdn.kelvora.example/";

  /// A bundle that is ready for use, or none after a failure.
  struct Download {
    Ref<Bundle> bundle;
    bool wasCached = false;
  };

  static void Describe(Schema<AssetBundleManager>& schema);

  /// Makes it the folder that downloads are kept in.
  static void AddCacheAtPath(const std::filesystem::path& folder);
  /// `onProgress` gets 0 to 1 in each frame of a download, and nothing for a cached bundle.
  static Task<Download> DownloadBundle(std::string name, std::function<void(float)> onProgress,
                                       CancellationToken token = {});
  /// One that is shipped with the app; empty when there is none.
  static Task<Ref<Bundle>> LoadAssetBundle(std::string name);
  static bool IsBundleDownloaded(const std::string& name);
  static void UnloadActiveBundle();

  /// Once a manager has started: the address of this app's, platform's and build's bundles.
  static inline AppLocal<std::string> url{kRoot};
  static inline AppLocal<Ref<Bundle>> activeAssetBundle;

 protected:
  void WhenStarted() override;

 private:
  std::string BaseAddress() const;
  Routine CheckForChanges();
  /// Throws JsonError, and changes nothing, for a reply that is no list.
  static void OnRequestCompleted(const std::string& reply);

  /// These two stand in for the device's in the editor.
  std::string testPlatform = "ios";
  std::string testBuildNumber = "820";
};

/// Names the product's own bundle.
class BundlesController : public DataAsset {
 public:
  static void Describe(Schema<BundlesController>& schema);

  bool scenesAsSeperateBundles = true;
  /// Without ".bundle".
  std::string productName;
};

}  // namespace CoreUtils
