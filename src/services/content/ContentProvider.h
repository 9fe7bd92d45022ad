#pragma once

#include <map>
#include <vector>

#include "services/content/IContentProvider.h"

namespace Structure::Services::ContentManagement {

/// The content service, which lives beside the bootstrapper and holds the worlds and vehicles.
class ContentProvider : public Component, public IContentProvider {
 public:
  static void Describe(Schema<ContentProvider>& schema);

  const std::vector<Ref<CarConfig>>& Cars() const override { return _cars; }
  Ref<WorldConfig> GetWorldConfig() const override;
  const LevelData& GetLevelData() const override;
  void ReleaseScope(ContentScope scope) override;
  void ReleaseAll();

 private:
  Task<Ref<Asset>> LoadIntoScope(AssetHandle handle, ContentScope scope,
                                 CancellationToken token) override;

  std::vector<Ref<WorldConfig>> _configs;
  std::vector<Ref<CarConfig>> _cars;

  /// One entry for each load.
  std::map<ContentScope, std::vector<Ref<Asset>>> _scopedAssets;
};

}  // namespace Structure::Services::ContentManagement

using Structure::Services::ContentManagement::ContentProvider;
