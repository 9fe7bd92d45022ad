/*
 * Fills a shelf's banner from the first of shelfItems and its list from apps handed in one at a
 * time, and sends the clicks of both to OnItemClick. Clicks go through the parental gate until it
 * has been passed once on this screen; after that they open apps directly. shelfItems has to be
 * filled before the banner is set up or the close is reported, because both read its front entry.
 */
#include "parents/shelf/ShelfScreen.h"

#include "engine/content/Schema.h"
#include "engine/content/Template.h"
#include "engine/graphics/Sprite.h"
#include "engine/net/Url.h"
#include "foundations/native/MyNativeBindings.h"
#include "parents/catalogue/ShelfCache.h"
#include "parents/catalogue/ShelfData.h"
#include "parents/gate/ParentalGate.h"
#include "parents/shelf/AShelfItem.h"
#include "platform/android/AndroidBridge.h"

namespace Kelvora::MoreApps {
namespace {

using KXToolkitUtilities::NativeBindings::MyNativeBindings;

void LaunchApp(const std::string& bundleId) {
  const platform::AndroidValue activity = App::Get<platform::AndroidBridge>().CurrentActivity();
  const platform::AndroidValue intent =
      activity.Call("getPackageManager").Call("getLaunchIntentForPackage", {bundleId});
  // Android gives no launch intent for a package that is not installed or has nothing to launch;
  // the call then does nothing.
  if (!intent.IsNull()) {
    activity.Call("startActivity", {intent});
  }
}

}  // namespace

void ShelfScreen::Describe(Schema<ShelfScreen>& schema) {
  schema.Field("allGames", &ShelfScreen::allGames);
}

void ShelfScreen::LoadImageAndSetup(GameObject& banner) {
  const Ref<Sprite> picture =
      shelfItems.empty() ? nullptr : ShelfCache::LoadSprite(shelfItems.front()->banner);
  // An empty shelf and a missing picture both end here, before front() is read again for the item.
  if (!picture) {
    banner.SetActive(false);
    return;
  }
  AShelfItem& item = *banner.Find<AShelfItem>();
  item.SetItemInfo(picture, *shelfItems.front());
  item.SetItemType(AShelfItem::ItemType::BigBanner);
  item.OnItemClick.Subscribe(this, &ShelfScreen::OnItemClick);
}

bool ShelfScreen::LoadImageAndSetupWithTexture(const Template& itemTemplate,
                                               const ShelfItemInfo& info) {
  const Ref<Sprite> picture = ShelfCache::LoadSprite(info.icon);
  if (!picture) {
    return false;
  }
  AShelfItem& item = *Instantiate(itemTemplate, {.parent = allGames})->Find<AShelfItem>();
  item.SetItemInfo(picture, info);
  item.OnItemClick.Subscribe(this, &ShelfScreen::OnItemClick);
  return true;
}

void ShelfScreen::OnItemClick(bool canOpenApp, bool /*dontUseAppStoreOverlay*/,
                              const std::string& bundleId, const std::string& url) {
  Log::Info(
      "== ShelfScene == OnItemClick == _isFirstClick: [{0}]  canOpenApp: [{1}]  bundleId: [{2}]  "
      "url: [{3}]",
      _isFirstClick ? "True" : "False", canOpenApp ? "True" : "False", bundleId, url);
  if (_isFirstClick) {
    OpenAfterGate(canOpenApp, bundleId, url);
  } else {
    OpenAppAndroid(canOpenApp, bundleId, url);
  }
}

// Takes its strings by value, because the caller's references may be gone by the time the gate
// answers.
Task<> ShelfScreen::OpenAfterGate(bool canOpenApp, std::string bundleId, std::string url) {
  OnShelfParentalGateOpened->Emit();
  const Task<bool> passed = ParentalGateExtensions::ShowAsync(*ParentalGate::GetInstance(), true);
  // The wait is tied to the screen's destruction, since the steps after it use the screen's
  // members.
  if (!co_await WithCancellation(passed, DestroyToken())) {
    Log::Info("ShelfScene OnParentalGateFailed");
    co_return;
  }
  OnShelfParentalGatePassed->Emit();
  OpenAppAndroid(canOpenApp, bundleId, url);
  // Cleared only after a pass, so a failed gate is shown again at the next click.
  _isFirstClick = false;
}

// The url only tells whether there is a store page; the address is built from the bundle id.
// Without an installed app and with an empty url, nothing is opened or recorded.
void ShelfScreen::OpenAppAndroid(bool canOpenApp, const std::string& bundleId,
                                 const std::string& url) {
  if (canOpenApp) {
    ShelfData::OnNotInstalledAppHasOpened(bundleId);
    LaunchApp(bundleId);
  } else if (!url.empty()) {
    ShelfData::OnNotInstalledAppHasOpened(bundleId);
    MyNativeBindings::OpenURL("market://details?id=" + Url::Escape(bundleId));
  }
}

void ShelfScreen::ReportClose() const {
  if (!shelfItems.empty()) {
    ShelfData::OnCloseForParents(shelfItems.front()->bundleId);
  }
}

}  // namespace Kelvora::MoreApps
