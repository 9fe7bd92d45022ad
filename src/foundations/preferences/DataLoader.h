#pragma once

#include <string>

#include "engine/Scripting.h"
#include "foundations/shared/CoreEvents.h"

/// Loads one data asset by its address when the content asks, and reports through wired events.
class DataLoader : public Component {
 public:
  static void Describe(Schema<DataLoader>& schema);

  void LoadAsset();

 private:
  Task<> LoadAssetAsync();

  AssetCoreEvent _onLoadSuccess;
  Event<> _onLoadFail;
  std::string _path = "Assets/Settings/";
  std::string _assetName;
};
