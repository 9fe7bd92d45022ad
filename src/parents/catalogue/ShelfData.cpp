/*
 * Loads the shelf's catalogue for the current language, filters its apps and fetches their
 * pictures. The path runs from `LocalizeMoreApps` through the metadata to a stored or downloaded
 * catalogue, then to `TakeIntoUse` and `DownloadAppContents`, whose last step sets the flags that
 * tell whether the shelf can be shown. `ShelfCache` holds the files in between, so later loads
 * fetch only what is lacking.
 */
#include "parents/catalogue/ShelfData.h"

#include <algorithm>
#include <set>

#include "engine/content/Assets.h"
#include "engine/graphics/Sprite.h"
#include "engine/localization/Localization.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "parents/catalogue/ShelfCache.h"
#include "parents/catalogue/ShelfDownloads.h"
#include "parents/catalogue/ShelfExtensions.h"
#include "platform/Product.h"

namespace Kelvora::MoreApps {
namespace {

bool HasAllowedNames(const ShelfItemInfo& item) {
  return ShelfCache::IsAllowedName(item.bundleId) && ShelfCache::IsAllowedName(item.icon) &&
         ShelfCache::IsAllowedName(item.banner);
}

}  // namespace

void ShelfData::WhenStarted() {
  if (isAllShelfItemsDownloaded) {
    return;
  }
  // Only the first to start becomes the shared instance and outlives its scene.
  if (!_instance) {
    Owner().KeepAcrossScenes();
    _instance = this;
  }
  _shelfConfig = Assets::TryLoad<ShelfConfig>("ShelfConfig");
  // The folder has to exist before the load below stores a catalogue or picture in it.
  Files::CreateFolder(ShelfCache::shefPersistantDataPath());
  LocalizeMoreApps();
}

void ShelfData::LocalizeMoreApps() {
  _shelfLanguageCode = Localization::CurrentLanguageCode();
  // Emptied so that `DownloadAppContents` loads the badge of the new catalogue, even when its file
  // is already there.
  badgeSprite = nullptr;
  isAllShelfItemsDownloaded = false;
  DownloadMetaJson(GetShelfUrl());
}

std::string ShelfData::GetShelfUrl(std::string languageShortCode) {
  if (languageShortCode.empty()) {
    languageShortCode = Localization::CurrentLanguageCode();
    Log::Info("languageShortCode: {}", languageShortCode);
  }
  // Without a config asset, the built-in address serves.
  const std::string base = _shelfConfig ? _shelfConfig->ShelfURL() : ShelfConfig::SHELF_URL;
  return fmt::format("{}{}/{}.{}.json", base, ShelfExtensions::GetCurrentPlatform(),
                     ShelfExtensions::GetMetadataName(),
                     ShelfExtensions::GetLanguage(languageShortCode));
}

Task<> ShelfData::DownloadMetaJson(std::string url) {
  const CancellationToken token = _load.Renew();
  // The English address goes along as the second choice for a language whose metadata cannot be
  // used.
  const MetaJson metadata = co_await ShelfDownloads::Metadata(url, GetShelfUrl("en"), token);
  if (!metadata.IsUsable()) {
    Log::Info("Invalid JSON");
    co_return;
  }
  _shelfUrl = metadata.root + "/";
  // Scores are checked against the new hash before the apps are replaced.
  ValidateShelfMetadata(metadata.md5);
  // The network is used only when no stored catalogue matches the metadata's hash.
  std::optional<ContentJson> catalogue = ShelfCache::LoadMetadataJson(metadata);
  if (!catalogue) {
    catalogue = co_await ShelfDownloads::DownloadMetadataJson(metadata, token);
  }
  if (catalogue) {
    TakeIntoUse(catalogue->apps);
    co_await DownloadAppContents(catalogue->badge, token);
  }
}

void ShelfData::ValidateShelfMetadata(const std::string& hash) {
  // A first run has no earlier hash and so resets nothing; only a changed one does.
  if (HasShelfHash() && Preferences::GetString(SHELF_HASH) != hash) {
    ResetScores();
  }
  Preferences::SetString(SHELF_HASH, hash);
}

void ShelfData::TakeIntoUse(const ShelfItems& items) {
  apps->clear();
  // The first entry with a given id wins, and later ones are skipped.
  std::set<std::string> taken;
  for (const auto& item : items) {
    // These names become file names in the shelf folder, so an entry is turned down before it
    // reaches any of the lists.
    if (!HasAllowedNames(*item)) {
      Log::Warning("[ShelfData] Skipped \"{}\": it has a name that is not allowed", item->bundleId);
      continue;
    }
    // The shelf would offer it twice, and its score and install check would be shared.
    if (!taken.insert(item->bundleId).second) {
      Log::Warning("[ShelfData] Skipped \"{}\": the catalogue has it already", item->bundleId);
      continue;
    }
    apps->push_back(item);
    _listOfShelfItems.push_back(item);
    (*shelfItemDictionary)[item->bundleId] = item;
  }
  cloneApps = *apps;
}

Task<> ShelfData::DownloadAppContents(std::string badge, CancellationToken token) const {
  // Works on a copy, so that dropping the complete entries leaves `apps` whole.
  ShelfItems incomplete = *apps;
  std::erase_if(incomplete, [](const auto& item) {
    // An app is complete only with both pictures; if either is missing, both are requested below.
    return ShelfCache::Has(item->icon) && ShelfCache::Has(item->banner);
  });
  Log::Info("appsNotLoadedIcons: {}", incomplete.size());
  // The file alone is not enough: after a language change the sprite is empty and still has to be
  // loaded.
  if (!ShelfCache::Has(badge) || !badgeSprite) {
    co_await ShelfDownloads::DownloadImageAndSave(_shelfUrl, badge, token);
    LoadBadgeFromCache(badge);
  }
  for (const auto& item : incomplete) {
    co_await ShelfDownloads::DownloadImageAndSave(_shelfUrl, item->banner, token);
    co_await ShelfDownloads::DownloadImageAndSave(_shelfUrl, item->icon, token);
  }
  // Comes after the downloads, because the icon check looks for the files they have saved.
  CheckToShowShelf();
}

void ShelfData::LoadBadgeFromCache(const std::string& badge) {
  badgeSprite = ShelfCache::LoadSprite(badge);
}

void ShelfData::CheckToShowShelf() {
  CheckAppIconsExist();
  CheckAppsCanBeOpened();
}

void ShelfData::CheckAppIconsExist() {
  // `all_of` is true for an empty list, so without the first test an empty catalogue would count
  // as fully downloaded.
  isAllShelfItemsDownloaded =
      !apps->empty() && std::ranges::all_of(*apps, &ShelfCache::Has, &ShelfItemInfo::icon);
}

void ShelfData::CheckAppsCanBeOpened() {
  // One app that is not installed is enough; with no apps, or with all of them installed, the
  // result is false.
  canShowShelf = std::ranges::any_of(*apps, [](const auto& item) { return !IsInstalled(*item); });
}

bool ShelfData::HasShelfHash() {
  return Preferences::HasKey(SHELF_HASH);
}

const ShelfItemInfo& ShelfData::GetBundleIdInfo(const std::string& bundleId) {
  // The id has to be one that `TakeIntoUse` has entered.
  return *shelfItemDictionary->at(bundleId);
}

std::string ShelfData::GetCurrentAppStoreUrl() const {
  // This app is looked up by its own product identifier, and the address is empty when no
  // catalogue entry has it.
  const auto own = std::ranges::find(_listOfShelfItems, App::Get<platform::Product>().identifier,
                                     &ShelfItemInfo::bundleId);
  return own == _listOfShelfItems.end() ? std::string() : (*own)->url;
}

}  // namespace Kelvora::MoreApps
