#pragma once

#include <algorithm>
#include <string>

#include "engine/Scripting.h"

namespace Kelvora::MoreApps {

/// Where the catalogue comes from, and how many of its apps are offered.
class ShelfConfig : public DataAsset {
 public:
  static constexpr const char* SHELF_URL = "https://apps.kelvora.example/shelf/v3/";

  static void Describe(Schema<ShelfConfig>& schema);

  const std::string& ShelfURL() const { return _shelfURL; }
  bool EnableAppsLimit() const { return _enableAppsLimit; }
  int MaxAppsCount() const { return std::max(_maxAppsCount, 1); }

 private:
  std::string _shelfURL = SHELF_URL;
  bool _enableAppsLimit = false;
  int _maxAppsCount = 7;
};

}  // namespace Kelvora::MoreApps
