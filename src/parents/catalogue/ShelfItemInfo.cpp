#include "parents/catalogue/ShelfItemInfo.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/net/Url.h"
#include "engine/storage/Json.h"

namespace Kelvora::MoreApps {
namespace {

using engine::Json;

/// Leaves the rotation room to add and subtract.
constexpr int64_t kLargestScore = 1'000'000;
/// Each app on the shelf brings two pictures to download.
constexpr size_t kMostApps = 64;
/// There are fewer countries.
constexpr size_t kMostCountries = 300;

/// A name of a file or a key. Unlike a title, a number or a flag in its place is no name that the
/// server has, and its picture would never come.
std::string NameOf(const Json& json, std::string_view field) {
  const Json& value = json[field];
  if (!value.IsText() && !value.IsNull()) {
    throw engine::JsonError(fmt::format("\"{}\" must be a text", field));
  }
  return value.AsText();
}

ShelfItemInfo ReadItem(const Json& json) {
  if (!json.IsObject()) {
    throw engine::JsonError("an app must be an object");
  }
  ShelfItemInfo item;
  item.bundleId = NameOf(json, "bundleId");
  item.title = json["title"].AsText();
  item.description = json["description"].AsText();
  item.icon = NameOf(json, "icon");
  item.banner = NameOf(json, "banner");
  item.url = json["url"].AsText();
  item.score = static_cast<int>(std::clamp(json["score"].AsInt64(), -kLargestScore, kLargestScore));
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
    if (app.IsNull()) {
      continue;
    }
    // One app that the server wrote wrongly must not take the others off the shelf.
    try {
      content.apps.push_back(std::make_shared<ShelfItemInfo>(ReadItem(app)));
    } catch (const engine::JsonError& error) {
      engine::Log::Warning("[ShelfData] Skipped a malformed app of the catalogue: {}",
                           error.what());
    }
  }
  return content;
}

}  // namespace Kelvora::MoreApps
