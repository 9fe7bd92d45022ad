#include "parents/catalogue/ShelfItemInfo.h"

#include <algorithm>

#include "engine/net/Url.h"
#include "engine/storage/Json.h"

namespace Kelvora::MoreApps {
namespace {

using engine::Json;

/// Leaves the rotation room to add and subtract.
constexpr int kLargestScore = 1'000'000;
/// Each app on the shelf brings two pictures to download.
constexpr size_t kMostApps = 64;
/// There are fewer countries.
constexpr size_t kMostCountries = 300;

ShelfItemInfo ReadItem(const Json& json) {
  ShelfItemInfo item;
  item.bundleId = json["bundleId"].AsText();
  item.title = json["title"].AsText();
  item.description = json["description"].AsText();
  item.icon = json["icon"].AsText();
  item.banner = json["banner"].AsText();
  item.url = json["url"].AsText();
  item.score = std::clamp(json["score"].AsInt(), -kLargestScore, kLargestScore);
  for (const Json& country : json["countries"].FirstItems(kMostCountries, "countries")) {
    item.countries.push_back(country.AsText());
  }
  return item;
}

}  // namespace

MetaJson MetaJson::Parse(std::string_view text) {
  const Json json = Json::Parse(text);
  return {json["md5"].AsText(), json["root"].AsText(), json["data"].AsText()};
}

bool MetaJson::IsUsable() const {
  return !md5.empty() && engine::Url::IsWeb(root) && engine::Url::IsWeb(data);
}

ContentJson ContentJson::Parse(std::string_view text) {
  const Json json = Json::Parse(text);
  ContentJson content;
  content.badge = json["badge"].AsText();
  for (const Json& app : json["apps"].FirstItems(kMostApps, "apps")) {
    if (!app.IsNull()) {
      content.apps.push_back(std::make_shared<ShelfItemInfo>(ReadItem(app)));
    }
  }
  return content;
}

}  // namespace Kelvora::MoreApps
