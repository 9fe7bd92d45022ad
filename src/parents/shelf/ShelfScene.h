#pragma once

#include "parents/shelf/ShelfScreen.h"

namespace engine {
class AudioClip;
class RectTransform;
}  // namespace engine

namespace Kelvora::NativeStore {
class AppStoreHandler;
}

namespace Kelvora::MoreApps {

/// One design of the full-screen shelf, which it tells by the name of its parent.
class ShelfScene : public ShelfScreen {
 public:
  static void Describe(Schema<ShelfScene>& schema);

  void OnCloseButtonPresses();

  /// Opens without the gate.
  static void OnItemClickHandler(bool canOpenApp, bool dontUseAppStoreOverlay,
                                 const std::string& bundleId, const std::string& url);
  static void ShowNoInternetAlert();
  /// The number after "id" in a store address, or else the maker's own.
  static std::string GetIdFromUrl(const std::string& url);
  /// For when the store sheet has closed.
  void HideLoadingLayer();

 protected:
  void WhenStarted() override;
  void WhenDisabled() override;
  void WhenDestroyed() override;

 private:
  void SetUpLayout();
  void UseBanner(const Ref<GameObject>& banner);
  void LoadAllShelfItems();
  void OnBackKey();

  Ref<Template> smallAppTemplate;
  Ref<Template> bigAppTemplate;
  Ref<GameObject> bigBannerIpad;
  Ref<GameObject> bigBannerIphone;
  /// The banner and the item template that the layout has chosen.
  Ref<GameObject> bigBanner;
  Ref<Template> shelfItem;
  Ref<RectTransform> closeBtn;
  Ref<AudioClip> clickSound;
  /// Only on a build that has a store sheet.
  Ref<NativeStore::AppStoreHandler> _appStoreBridge;
};

/// Switches on the design of the shelf that suits the screen.
class ShelfSceneController : public Component {
 public:
  static void Describe(Schema<ShelfSceneController>& schema);

 protected:
  void WhenStarted() override;

 private:
  Ref<GameObject> iphoneLandscapeDesign;
  Ref<GameObject> notIphoneLandscapeDesign;
};

}  // namespace Kelvora::MoreApps
