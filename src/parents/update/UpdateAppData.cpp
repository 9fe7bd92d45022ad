/*
 * Holds the settings of the update prompt and picks the store that they apply to. CurrentStoreType
 * decides from the device and the build's target store, and GetStoreLink looks up the link entered
 * for that store. The Describe methods tie the fields to their names in the schema, some of which
 * differ from the member names.
 */
#include "parents/update/UpdateAppData.h"

#include <algorithm>

#include "engine/content/Schema.h"
#include "engine/content/Template.h"
#include "foundations/target/Context.h"
#include "platform/DeviceFacts.h"

namespace Kelvora::UpdateApp {

StoreType UpdateAppExtensions::CurrentStoreType() {
  // The target store matters only on Android; everything else counts as iOS.
  if (!App::Get<platform::DeviceFacts>().IsAndroid()) {
    return StoreType::IOS;
  }
  // Only an Amazon target gives Amazon, so every other Android target falls to Google Play.
  return Context::TargetStore() == Store::STORE_AMAZON ? StoreType::Amazon : StoreType::GooglePlay;
}

std::string UpdateAppExtensions::GetPlatformName(StoreType store) {
  switch (store) {
    case StoreType::GooglePlay:
      return "android";
    case StoreType::Amazon:
      return "amazon";
    case StoreType::IOS:
      // Leaves the switch for the return below it, which also gives the function a result for a
      // value outside the enum.
      break;
  }
  return "ios";
}

void UpdateDataLink::Describe(Schema<UpdateDataLink>& schema) {
  schema.Field("_storePlatform", &UpdateDataLink::Platform);
  schema.Field("_storeUrl", &UpdateDataLink::StoreUrl);
}

void PopupLocalizationTerms::Describe(Schema<PopupLocalizationTerms>& schema) {
  schema.Field("MainTitleForceText", &PopupLocalizationTerms::MainTitleForceText);
  schema.Field("MainTitleSoftText", &PopupLocalizationTerms::MainTitleSoftText);
  schema.Field("SecondTitleText", &PopupLocalizationTerms::SecondTitleText);
  schema.Field("ButtonNowText", &PopupLocalizationTerms::ButtonNowText);
  schema.Field("ButtonLaterText", &PopupLocalizationTerms::ButtonLaterText);
  schema.Field("ButtonCloseText", &PopupLocalizationTerms::ButtonCloseText);
  schema.Field("FontTerm", &PopupLocalizationTerms::FontTerm);
}

void UpdateAppData::Describe(Schema<UpdateAppData>& schema) {
  schema.Field("_url", &UpdateAppData::URL);
  schema.Field("_requestTimeoutSeconds", &UpdateAppData::RequestTimeoutSeconds);
  schema.Field("_updatePopupTemplate", &UpdateAppData::UpdatePopupTemplate);
  schema.Field("_updateDataLinks", &UpdateAppData::_updateDataLinks);
  schema.Field("_terms", &UpdateAppData::Terms);
  schema.Field("_enableInEditor", &UpdateAppData::EnableInEditor);
  schema.Field("_buildNumber", &UpdateAppData::BuildNumber);
}

std::string UpdateAppData::GetStoreLink() const {
  // Takes the first entry for the store, so a second one for the same store has no effect.
  const auto link = std::ranges::find(_updateDataLinks, UpdateAppExtensions::CurrentStoreType(),
                                      &UpdateDataLink::Platform);
  if (link == _updateDataLinks.end()) {
    Log::Error("[UpdateAppData] Platform not found, return empty link");
    return {};
  }
  return link->StoreUrl;
}

}  // namespace Kelvora::UpdateApp
