/*
 * Resolves a link id to an address and hands it to the native side. A press runs through OpenUrl,
 * which checks a guard, looks the id up first among the built-in ones and then in the list, emits
 * the signal, and opens the address. The guard is then held for a second. The rating link depends
 * on the catalogue and shows an alert when it yields no address.
 */
#include "parents/links/LinkOpener.h"

#include <algorithm>

#include "engine/content/Schema.h"
#include "engine/core/Enum.h"
#include "engine/localization/Localization.h"
#include "engine/net/Url.h"
#include "foundations/kit/SoundPlayer.h"
#include "foundations/native/MyNativeBindings.h"
#include "foundations/target/Context.h"
#include "parents/catalogue/ShelfData.h"
#include "parents/links/MakerLinks.h"
#include "platform/Alerts.h"

using KXToolkitUtilities::NativeBindings::MyNativeBindings;

namespace {

constexpr float kGuardSeconds = 1;
constexpr std::string_view kAppStoreOrigin = "https://apps.apple.com";

void ShowNoInternetAlert() {
  platform::Alert alert{.title = Localization::Translate("popup-title-error-internet"),
                        .message = Localization::Translate("popup-text-error-internet"),
                        .buttons = {{"OK"}}};
  // An empty title counts as a missing translation, and both texts are replaced together.
  if (alert.title.empty()) {
    alert.title = "No internet connection.";
    alert.message = "Connect to the internet and try again.";
  }
  App::Get<platform::Alerts>().Show(alert);
}

/// This app's page in the store, which is unknown without the catalogue.
std::string RatingAddress() {
  const auto catalogue = *Kelvora::MoreApps::ShelfData::_instance;
  // Without a catalogue the address stays empty, which leads to the alert below.
  const std::string storeUrl = catalogue ? catalogue->GetCurrentAppStoreUrl() : std::string();
  const std::string url = LinkOpener::GetAppStoreReviewUrl(storeUrl);
  Log::Info("rate_us click url: {}", url);
  if (url.empty()) {
    ShowNoInternetAlert();
  }
  return url;
}

}  // namespace

void LinkOpener::LinkDictionary::Describe(Schema<LinkDictionary>& schema) {
  schema.Field("LinkId", &LinkDictionary::LinkId);
  schema.Field("AppleLink", &LinkDictionary::AppleLink);
  schema.Field("GoogleLink", &LinkDictionary::GoogleLink);
  schema.Field("AmazonLink", &LinkDictionary::AmazonLink);
}

void LinkOpener::LinkDictionary::SetLink(const std::string& link) {
  LinkId = link;
  // Fills one store's address; the other two stay empty.
  AddressForTargetStore() = link;
}

std::string& LinkOpener::LinkDictionary::AddressForTargetStore() {
  switch (Context::TargetStore()) {
    case Store::STORE_AMAZON:
      return AmazonLink;
    case Store::STORE_GOOGLE_PLAY:
      return GoogleLink;
    case Store::STORE_APPLE:
      // Apple's address also serves as the fallback for a store not named here.
      break;
  }
  return AppleLink;
}

void LinkOpener::Describe(Schema<LinkOpener>& schema) {
  schema.Field("_linkDictionaries", &LinkOpener::_linkDictionaries);
  schema.Action("OnButtonClick", &LinkOpener::OnButtonClick);
  schema.Action("GoToUrl", &LinkOpener::GoToUrl);
}

std::string LinkOpener::GetAppStoreReviewUrl(const std::string& url) {
  const bool isAppStorePage =
      Context::TargetStore() == Store::STORE_APPLE && Url::Origin(url) == kAppStoreOrigin;
  return isAppStorePage ? url + "?action=write-review" : url;
}

// The id is taken by value because the routine outlives the call that started it.
Routine LinkOpener::OpenUrl(std::string linkId) {
  if (!_canOpenUrl) {
    co_return;
  }
  const std::string url = AddressOf(linkId);
  // An id that gives no address returns without taking the guard, so another link can be pressed
  // at once. "rate_us" is exempt: its alert has been shown, and the guard keeps a second press
  // from repeating it right away. An empty list also takes the guard.
  const bool isUnlisted = url.empty() && linkId != "rate_us" && !_linkDictionaries.empty();
  if (isUnlisted) {
    co_return;
  }
  _canOpenUrl = false;
  if (!url.empty()) {
    OnLinkClicked->Emit(linkId, url);
    GoToUrl(url);
  }
  co_await Delay(kGuardSeconds);
  _canOpenUrl = true;
}

std::string LinkOpener::AddressOf(const std::string& linkId) {
  if (linkId == "kelvora") {
    return MakerLinks::WebSite();
  }
  if (linkId == "rate_us") {
    return RatingAddress();
  }
  // Built-in ids win over a list entry with the same id.
  const std::string makers = MakerLinks::AddressOf(linkId);
  return makers.empty() ? ListedAddress(linkId) : makers;
}

std::string LinkOpener::ListedAddress(const std::string& linkId) {
  // The first match counts. AddLink avoids duplicates, but entries filled in through the schema
  // are not checked.
  const auto entry = std::ranges::find(_linkDictionaries, linkId, &LinkDictionary::LinkId);
  if (entry == _linkDictionaries.end()) {
    return {};
  }
  Log::Info("=== STORE: {}", EnumName(Context::TargetStore()));
  Log::Info("An editor run may not open a link of another store.");
  return entry->AddressForTargetStore();
}

void LinkOpener::AddLink(const std::string& link) {
  if (std::ranges::count(_linkDictionaries, link, &LinkDictionary::LinkId) == 0) {
    _linkDictionaries.emplace_back().SetLink(link);
  }
}

void LinkOpener::GoToUrl(const std::string& url) {
  if (const auto player = Owner().Find<KelvoraUtils::KXToolkitUIElements::UIKit::SoundPlayer>()) {
    // The callback holds its own copy of the address, as the caller's string may be gone when it
    // runs.
    player->PlayClickSound([url] { MyNativeBindings::OpenURL(url); });
  } else {
    MyNativeBindings::OpenURL(url);
  }
}
