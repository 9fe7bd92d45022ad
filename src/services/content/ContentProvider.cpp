/*
 * Finds the world and level that the current Variables select, and records loaded assets by scope
 * so that a whole scope can be released at once. LoadIntoScope fills the lists that ReleaseScope
 * empties.
 */
#include "services/content/ContentProvider.h"

#include "engine/content/Schema.h"
#include "services/progress/Variables.h"

namespace Structure::Services::ContentManagement {

void ContentProvider::Describe(Schema<ContentProvider>& schema) {
  schema.Field("_configs", &ContentProvider::_configs);
  schema.Field("_cars", &ContentProvider::_cars);
}

Ref<WorldConfig> ContentProvider::GetWorldConfig() const {
  for (const Ref<WorldConfig>& config : _configs) {
    if (config->PackType == *Variables::CurrentPack) {
      return config;
    }
  }
  Log::Error("World config by current pack {0} not found", EnumName(*Variables::CurrentPack));
  // An unknown pack falls back to the first world; with no worlds at all, this throws.
  return _configs.at(0);
}

const LevelData& ContentProvider::GetLevelData() const {
  const std::vector<LevelData>& levels = GetWorldConfig()->Levels;
  const int id = *Variables::LevelId;
  // With five levels, ids 0 to 4 pass and 5 throws.
  if (id < 0 || id >= std::ssize(levels)) {
    throw std::out_of_range(
        fmt::format("Level {0} in world {1} not found", id, EnumName(*Variables::CurrentPack)));
  }
  return levels[id];
}

void ContentProvider::ReleaseScope(ContentScope scope) {
  // The list is emptied before the releases begin. An asset loaded twice is in it twice, and so is
  // released twice.
  for (const Ref<Asset>& asset : std::exchange(_scopedAssets[scope], {})) {
    AssetAddressHelper::Release(asset);
  }
}

void ContentProvider::ReleaseAll() {
  for (const ContentScope scope : EnumValues<ContentScope>()) {
    ReleaseScope(scope);
  }
}

Task<Ref<Asset>> ContentProvider::LoadIntoScope(AssetHandle handle, ContentScope scope,
                                                CancellationToken token) {
  const Ref<Asset> asset = co_await AssetAddressHelper::Load(handle, token);
  _scopedAssets[scope].push_back(asset);
  co_return asset;
}

}  // namespace Structure::Services::ContentManagement
