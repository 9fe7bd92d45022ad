/*
 * Runs the shelf as a scene of its own. On start ShelfScene takes the catalogue, picks banner,
 * template and grid to suit the canvas and device, and then fills them; SetUpLayout has to come
 * before LoadAllShelfItems, which reads the banner and template it chose. Closing goes back to the
 * scene the curtain remembers. A separate controller turns on one of two designs by device and
 * orientation.
 */
#include "parents/shelf/ShelfScene.h"

#include <ranges>
#include <regex>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SimpleSoundPlayer.h"
#include "engine/content/Schema.h"
#include "engine/content/Template.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/RectTransform.h"
#include "foundations/back/EscapeButtonClickHandler.h"
#include "foundations/behaviours/LoadingLayer.h"
#include "foundations/curtains/SceneTransition.h"
#include "foundations/native/MyNativeBindings.h"
#include "foundations/screen/DeviceInfo.h"
#include "parents/catalogue/ShelfData.h"
#include "parents/gate/ParentalGateMath.h"
#include "parents/storesheet/AppStoreHandler.h"
#include "platform/Alerts.h"

namespace Kelvora::MoreApps {
namespace {

using CoreUtils::DeviceInfo;
using KXToolkitUtilities::NativeBindings::MyNativeBindings;

constexpr float kCurtainSeconds = 1;
constexpr const char* kDefaultStoreId = "1000000000";

struct GridShape {
  void ApplyTo(GridLayout& grid) const {
    grid.SetColumns(columns);
    grid.SetCellSize(cell);
    grid.SetSpacing(spacing);
    // Names only the left side; the other sides take the padding type's defaults rather than what
    // the grid had before.
    grid.SetPadding({.left = leftPadding});
  }

  // The constants below fill these fields by position, so reordering them would change what each
  // number means.
  int columns;
  Vec2 cell;
  Vec2 spacing;
  float leftPadding;
};

// Two columns take 25 + 507 + 24 + 507 = 1063 units in width.
constexpr GridShape kWideGrid{2, {507, 210}, {24, 13}, 25};
// With one column the horizontal spacing of 24 has no effect, and a row takes 80 + 920 = 1000
// units.
constexpr GridShape kNarrowGrid{1, {920, 338}, {24, 40}, 80};

}  // namespace

void ShelfScene::Describe(Schema<ShelfScene>& schema) {
  schema.Base<ShelfScreen>();
  schema.Field("smallAppTemplate", &ShelfScene::smallAppTemplate);
  schema.Field("bigAppTemplate", &ShelfScene::bigAppTemplate);
  schema.Field("bigBannerIpad", &ShelfScene::bigBannerIpad);
  schema.Field("bigBannerIphone", &ShelfScene::bigBannerIphone);
  schema.Field("bigBanner", &ShelfScene::bigBanner);
  schema.Field("shelfItem", &ShelfScene::shelfItem);
  schema.Field("closeBtn", &ShelfScene::closeBtn);
  schema.Field("clickSound", &ShelfScene::clickSound);
  schema.Action("OnCloseButtonPresses", &ShelfScene::OnCloseButtonPresses);
}

void ShelfScene::WhenStarted() {
  // Takes all the apps, not the rotation that the corner button and the parents' page use.
  shelfItems = *ShelfData::apps;
  EscapeButtonClickHandler::Subscribe(this, &ShelfScene::OnBackKey);
  SetUpLayout();
  LoadAllShelfItems();
}

void ShelfScene::WhenDisabled() {
  EscapeButtonClickHandler::Unsubscribe(this);
}

void ShelfScene::WhenDestroyed() {
  // The bridge may not exist by the time the scene goes.
  if (_appStoreBridge) {
    Log::Info("ShelfScene DisposeBridge ");
    _appStoreBridge->Dispose();
  }
}

void ShelfScene::SetUpLayout() {
  // The parent's name selects the layout, so renaming that object changes the outcome: under any
  // other name the banner and template set in the scene are kept.
  const std::string design = Owner().Parent()->Name();
  if (design == "Canvas_landscape_iphone") {
    shelfItem = smallAppTemplate;
    UseBanner(bigBannerIphone);
  } else if (design == "Canvas_landscape_portrail") {
    // An iPad counts as wide even when held upright; a phone only in landscape.
    const bool isWide = DeviceInfo::IsIpad() || DeviceInfo::IsDeviceLandscape();
    shelfItem = isWide ? smallAppTemplate : bigAppTemplate;
    UseBanner(isWide ? bigBannerIpad : bigBannerIphone);
    (isWide ? kWideGrid : kNarrowGrid).ApplyTo(*allGames->Find<GridLayout>());
    if (!isWide) {
      closeBtn->SetSize(closeBtn->Size() * 2.0F);
    }
  }
}

// Makes this the banner to fill and leaves it the only active one of the two. A design may lack
// either of them, hence the null check.
void ShelfScene::UseBanner(const Ref<GameObject>& banner) {
  bigBanner = banner;
  for (const Ref<GameObject>& each : {bigBannerIpad, bigBannerIphone}) {
    if (each) {
      each->SetActive(each == banner);
    }
  }
}

void ShelfScene::LoadAllShelfItems() {
  Log::Info("shelfItems.count: {}", shelfItems.size());
  LoadImageAndSetup(*bigBanner);
  for (const auto& info : shelfItems | std::views::drop(1)) {
    // Installed apps are left out of the list, but the first app is not checked here: of five apps
    // with the third installed, the banner and three items are asked for.
    if (!MyNativeBindings::CanOpenApplication(info->bundleId)) {
      LoadImageAndSetupWithTexture(*shelfItem, *info);
    }
  }
}

void ShelfScene::OnBackKey() {
  // While the parental gate is up, the back key must not close the shelf underneath it.
  if (!ParentalGateMath::IsShown()) {
    OnCloseButtonPresses();
  }
}

void ShelfScene::OnCloseButtonPresses() {
  // Comes first so that a back key pressed while the curtain moves does not close the shelf a
  // second time. WhenDisabled unsubscribes too, for the ways out that do not pass through here.
  EscapeButtonClickHandler::Unsubscribe(this);
  ReportClose();
  SimpleSoundPlayer::PlayInterface(clickSound);
  const Ref<SceneTransition> curtain = SceneTransition::_instance();
  curtain->LoadSceneWithTransition(curtain->previouSceneName, false, kCurtainSeconds);
}

void ShelfScene::OnItemClickHandler(bool canOpenApp, bool /*dontUseAppStoreOverlay*/,
                                    const std::string& bundleId, const std::string& url) {
  OpenAppAndroid(canOpenApp, bundleId, url);
}

void ShelfScene::ShowNoInternetAlert() {
  App::Get<platform::Alerts>().Show(
      {.title = "No Internet Connection",
       .message = "Make sure your device is connected to the internet",
       .buttons = {{"OK", [] { Log::Info("Ok handler"); }}}});
}

std::string ShelfScene::GetIdFromUrl(const std::string& url) {
  std::smatch match;
  // Finds the first "id" directly followed by digits and returns the digits alone:
  // ".../app/id123?x=4" gives "123". An address without such a part gives kDefaultStoreId.
  return std::regex_search(url, match, std::regex(R"(id(\d+))")) ? match.str(1) : kDefaultStoreId;
}

void ShelfScene::HideLoadingLayer() {
  if (_appStoreBridge) {
    // Drops the subscription before hiding the layer, so a later closing of the store does not
    // call this object again.
    _appStoreBridge->OnCloseAppStore.Unsubscribe(this);
  }
  LoadingLayer::HideLoadingLayer();
}

void ShelfSceneController::Describe(Schema<ShelfSceneController>& schema) {
  schema.Field("iphoneLandscapeDesign", &ShelfSceneController::iphoneLandscapeDesign);
  schema.Field("notIphoneLandscapeDesign", &ShelfSceneController::notIphoneLandscapeDesign);
}

void ShelfSceneController::WhenStarted() {
  const bool isIpad = DeviceInfo::IsIpad();
  const bool isLandscape = DeviceInfo::IsDeviceLandscape();
  Log::Info("is ipad: {} is landscape {}", isIpad ? "True" : "False",
            isLandscape ? "True" : "False");
  // Only a phone held sideways gets the iPhone design; an upright phone and an iPad in either
  // orientation get the other. Both objects are set each time, so exactly one is on whatever the
  // scene was saved with.
  const bool isPhoneInLandscape = isLandscape && !isIpad;
  if (isPhoneInLandscape) {
    Log::Info("Iphone and landscape");
  }
  iphoneLandscapeDesign->SetActive(isPhoneInLandscape);
  notIphoneLandscapeDesign->SetActive(!isPhoneInLandscape);
}

}  // namespace Kelvora::MoreApps
