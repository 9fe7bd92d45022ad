#include "foundations/preferences/DataLoader.h"

#include "engine/content/Schema.h"

void DataLoader::Describe(Schema<DataLoader>& schema) {
  schema.Field("_onLoadSuccess", &DataLoader::_onLoadSuccess);
  schema.Field("_onLoadFail", &DataLoader::_onLoadFail);
  schema.Field("_path", &DataLoader::_path);
  schema.Field("_assetName", &DataLoader::_assetName);
  schema.Action("LoadAsset", &DataLoader::LoadAsset);
}

void DataLoader::LoadAsset() {
  LoadAssetAsync();
}

Task<> DataLoader::LoadAssetAsync() {
  // Never released: the asset is meant to stay for the rest of the app's life.
  const AssetHandle load = Assets::Request<DataAsset>(_path + _assetName + ".asset");
  co_await load.Completion();
  if (load.Status() != LoadStatus::Succeeded) {
    Log::Info("Asset load has failed!");
    _onLoadFail.Emit();
    co_return;
  }
  Log::Info("Asset has been loaded: [{}]", load.Result()->Name());
  _onLoadSuccess.Emit(load.Result().As<DataAsset>());
}
