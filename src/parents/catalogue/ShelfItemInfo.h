#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Kelvora::MoreApps {

/// One app of the maker's catalogue.
struct ShelfItemInfo {
  std::string bundleId;
  std::string title;
  std::string description;
  /// File names, both on the server and in the cache.
  std::string icon;
  std::string banner;
  /// The app's page in the store; empty when it has none.
  std::string url;
  /// The highest is offered first.
  int score = 0;
  /// Where the app is offered; empty means everywhere.
  std::vector<std::string> countries;
};

/// Lists share their entries, so a score that changes in one changes in all.
using ShelfItems = std::vector<std::shared_ptr<ShelfItemInfo>>;

/// The small document that tells where the catalogue is, and whether it has changed.
struct MetaJson {
  /// Throws JsonError.
  static MetaJson Parse(std::string_view text);

  /// It has a hash, and both addresses are on the web.
  bool IsUsable() const;

  std::string md5;
  /// The base address of the pictures.
  std::string root;
  /// The address of the catalogue.
  std::string data;
};

/// The catalogue.
struct ContentJson {
  /// Throws JsonError.
  static ContentJson Parse(std::string_view text);

  std::string badge;
  ShelfItems apps;
};

}  // namespace Kelvora::MoreApps
