#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Scripting.h"
#include "engine/content/Assets.h"

namespace Kelvora::Helpers {

/// Loads assets on demand and counts the loads of each, so that one `Release` answers one load. A
/// load takes at least a frame; one that fails or is cancelled throws and leaves nothing behind.
class AssetAddressHelper {
 public:
  template <class T>
  static Task<Ref<T>> LoadAssetAsync(std::string address, CancellationToken token = {}) {
    return As<T>(Load(Assets::Request<T>(std::move(address)), std::move(token)));
  }

  template <class T>
  static Task<Ref<T>> LoadAssetAsync(const AssetReference<T>& reference,
                                     CancellationToken token = {}) {
    return LoadAssetAsync<T>(reference.address, std::move(token));
  }

  /// Does nothing for an asset that has no load left.
  static void Release(const Ref<Asset>& asset);

  /// The place is in the world. The new object holds the load: destroying it is its release.
  static Task<Ref<GameObject>> InstantiateTemplateAsync(AssetReference<Template> reference,
                                                        Vec3 position, Quat rotation,
                                                        Ref<GameObject> parent,
                                                        CancellationToken token = {});

  /// The two halves of `LoadAssetAsync`, for loaders that add a step between them.
  static Task<Ref<Asset>> Load(AssetHandle handle, CancellationToken token);

  template <class T>
  static Task<Ref<T>> As(Task<Ref<Asset>> load) {
    co_return (co_await load).template As<T>();
  }

 private:
  static void AddHandle(const Ref<Asset>& asset, const AssetHandle& handle);

  static inline AppLocal<std::unordered_map<Ref<Asset>, std::vector<AssetHandle>>> _handles;
};

}  // namespace Kelvora::Helpers

using Kelvora::Helpers::AssetAddressHelper;
