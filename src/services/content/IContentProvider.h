#pragma once

#include "services/container/AllServices.h"
#include "services/content/AssetAddressHelper.h"
#include "services/content/CarConfig.h"
#include "services/content/WorldConfig.h"

namespace Kelvora::Trekko::EnumTypes {

/// Assets that are released together.
enum class ContentScope { Global, World, Garage, Level, LevelPanel };

}  // namespace Kelvora::Trekko::EnumTypes

using Kelvora::Trekko::EnumTypes::ContentScope;

namespace Structure::Services::ContentManagement {

/// Knows the vehicles and the current world and level, and loads their assets by scope.
class IContentProvider : public IService {
 public:
  /// By vehicle id.
  virtual const std::vector<Ref<CarConfig>>& Cars() const = 0;

  /// Of `Variables::CurrentPack`.
  virtual Ref<WorldConfig> GetWorldConfig() const = 0;

  /// Of `Variables::LevelId`. Throws when the world has no such level.
  virtual const LevelData& GetLevelData() const = 0;

  /// The load lasts until its scope is released. It throws when it fails or is cancelled.
  template <class T>
  Task<Ref<T>> LoadAssetAsync(const AssetReference<T>& reference, ContentScope scope,
                              CancellationToken token = {}) {
    return LoadAssetAsync<T>(reference.address, scope, std::move(token));
  }

  template <class T>
  Task<Ref<T>> LoadAssetAsync(std::string address, ContentScope scope,
                              CancellationToken token = {}) {
    const AssetHandle handle = Assets::Request<T>(std::move(address));
    return AssetAddressHelper::As<T>(LoadIntoScope(handle, scope, std::move(token)));
  }

  virtual void ReleaseScope(ContentScope scope) = 0;

 protected:
  virtual Task<Ref<Asset>> LoadIntoScope(AssetHandle handle, ContentScope scope,
                                         CancellationToken token) = 0;
};

}  // namespace Structure::Services::ContentManagement

using Structure::Services::ContentManagement::IContentProvider;
