#pragma once

#include <map>
#include <string>

#include "engine/Scripting.h"
#include "parents/catalogue/ShelfRotation.h"

namespace engine {
class Sprite;
}

namespace Kelvora::MoreApps {

/// Keeps the catalogue of the maker's other apps and its pictures up to date, in the language of
/// the interface. It tries for as long as it takes; the screens wait for its flags.
class ShelfData : public Component, public ShelfRotation {
 public:
  static constexpr const char* SHELF_HASH = "shelf-hash";

  /// Whether metadata has ever arrived, which it cannot have in the frame of the first launch.
  static bool HasShelfHash();
  /// Throws for an id that no catalogue has listed.
  static const ShelfItemInfo& GetBundleIdInfo(const std::string& bundleId);
  /// An empty code stands for the current language.
  static std::string GetShelfUrl(std::string languageShortCode = {});

  /// Work out `isAllShelfItemsDownloaded`, `canShowShelf`, and both.
  static void CheckAppIconsExist();
  static void CheckAppsCanBeOpened();
  static void CheckToShowShelf();

  /// Loads the catalogue of the current language.
  void LocalizeMoreApps();
  const std::string& ShelfLanguageCode() const { return _shelfLanguageCode; }
  /// Loads the metadata and all that it leads to, in place of any load that is still trying.
  Task<> DownloadMetaJson(std::string url);
  /// This app's own page in the store; empty until a catalogue has listed it.
  std::string GetCurrentAppStoreUrl() const;

  static inline AppLocal<Ref<ShelfData>> _instance;
  static inline AppLocal<std::map<std::string, std::shared_ptr<ShelfItemInfo>>> shelfItemDictionary;
  /// There are apps on offer, and each has its icon.
  static inline AppLocal<bool> isAllShelfItemsDownloaded;
  /// One of them is not installed.
  static inline AppLocal<bool> canShowShelf;
  static inline AppLocal<Ref<Sprite>> badgeSprite;

 protected:
  void WhenStarted() override;
  void WhenDestroyed() override { _load.Cancel(); }

 private:
  static void ValidateShelfMetadata(const std::string& hash);
  static void LoadBadgeFromCache(const std::string& badge);
  Task<> DownloadAppContents(std::string badge, CancellationToken token) const;
  void TakeIntoUse(const ShelfItems& items);

  std::string _shelfLanguageCode;
  /// The base address of the pictures, with its closing slash.
  std::string _shelfUrl;
  /// The entries of every catalogue that has been loaded.
  ShelfItems _listOfShelfItems;
  CancellationSource _load;
};

}  // namespace Kelvora::MoreApps
