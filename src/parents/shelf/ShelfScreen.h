#pragma once

#include <string>

#include "engine/Scripting.h"
#include "parents/catalogue/ShelfItemInfo.h"

namespace Kelvora::MoreApps {

/// A screen that shows one app as a banner and the others in a list. Nothing opens from it until
/// the parental gate has been passed in this visit.
class ShelfScreen : public Component {
 public:
  static void Describe(Schema<ShelfScreen>& schema);

  void OnItemClick(bool canOpenApp, bool dontUseAppStoreOverlay, const std::string& bundleId,
                   const std::string& url);
  /// Launches an installed app, or else opens its page in the store if it has one.
  static void OpenAppAndroid(bool canOpenApp, const std::string& bundleId, const std::string& url);

  static inline AppLocal<Signal<>> OnShelfParentalGateOpened;
  static inline AppLocal<Signal<>> OnShelfParentalGatePassed;

 protected:
  /// Fills the banner with the first app, or hides it when there is no picture to show.
  void LoadImageAndSetup(GameObject& banner);
  /// False when the app's icon is missing.
  bool LoadImageAndSetupWithTexture(const Template& itemTemplate, const ShelfItemInfo& info);
  /// Tells the rotation that the first app has had its turn.
  void ReportClose() const;

  ShelfItems shelfItems;
  /// Lays out the list.
  Ref<GameObject> allGames;

 private:
  Task<> OpenAfterGate(bool canOpenApp, std::string bundleId, std::string url);

  bool _isFirstClick = true;
};

}  // namespace Kelvora::MoreApps
