#pragma once

#include <string>

#include "engine/Scripting.h"
#include "parents/catalogue/ShelfConfig.h"
#include "parents/catalogue/ShelfItemInfo.h"

namespace Kelvora::MoreApps {

/// Decides which apps are offered, and in what order. An app that has been opened or passed over
/// loses points to the others, so that each gets its turn in front.
class ShelfRotation {
 public:
  /// Puts `apps` in the order of offer, and returns it.
  static ShelfItems ShelfRotationLogic();
  static ShelfItems GetTopNotInstalledApps();
  static ShelfItems SortAppsByScore(ShelfItems items);
  static ShelfItems FilterAppsByStoreLocale(ShelfItems items = *apps);
  /// Puts the offered apps back in the catalogue's order.
  static void ResetScores();
  static void OnNotInstalledAppHasOpened(const std::string& bundleId);
  /// A shelf screen closes that showed this app first.
  static void OnCloseForParents(const std::string& bundleId);

  /// On offer; the whole catalogue until the first rotation.
  static inline AppLocal<ShelfItems> apps;
  /// The whole catalogue, in its own order.
  static inline AppLocal<ShelfItems> cloneApps;
  static inline AppLocal<ShelfItems> notInstalledApps;
  /// Since the last close.
  static inline AppLocal<bool> hasOpenedTheMarket;
  static inline AppLocal<Signal<>> OnShelfClosed;

 protected:
  static bool IsInstalled(const ShelfItemInfo& item);

  /// May be empty.
  static inline AppLocal<Ref<ShelfConfig>> _shelfConfig;

 private:
  /// True when an offered app is new, or has been installed or removed.
  static bool RecordInstalls();
  /// What the app in front gives up for each point that the others gain.
  static int RivalCount();
};

}  // namespace Kelvora::MoreApps
