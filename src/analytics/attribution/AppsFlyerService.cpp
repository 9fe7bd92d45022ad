/*
 * Gives access to the attribution client's device id and, for the game's variant, marks the first
 * launch while being constructed. The mark lives in the preferences, so it outlasts the object.
 */
#include "analytics/attribution/AppsFlyerService.h"

#include "engine/content/Schema.h"
#include "engine/storage/Preferences.h"
#include "parents/catalogue/ShelfData.h"

namespace Kelvora::MMP {

// Content refers to the fields by these texts, which must stay as they are even if a member is
// renamed.
void AppsFlyerPreferences::Describe(Schema<AppsFlyerPreferences>& schema) {
  schema.Field("DevKey", &AppsFlyerPreferences::DevKey);
  schema.Field("AppId", &AppsFlyerPreferences::AppId);
  schema.Field("IsGetConversionData", &AppsFlyerPreferences::IsGetConversionData);
  schema.Field("ConversionData", &AppsFlyerPreferences::ConversionData);
}

AppsFlyerService::AppsFlyerService(Variant variant, AppsFlyerPreferences preferences)
    : _preferences(std::move(preferences)) {
  if (variant == Variant::Game) {
    MarkFirstLaunch();
  }
}

void AppsFlyerService::MarkFirstLaunch() {
  // Both signs must be absent: an install that has a shelf hash but no key is not taken for a
  // first launch, and the key is not written for it either.
  const bool isFirstLaunch = !MoreApps::ShelfData::HasShelfHash() &&
                             !Preferences::HasKey(APPSFLYER_FIRST_LAUNCH_COMPLETED_KEY);
  if (isFirstLaunch) {
    Preferences::SetInt(APPSFLYER_FIRST_LAUNCH_COMPLETED_KEY, 1);
  }
  Preferences::Save();
}

std::string AppsFlyerService::Id() const {
  return App::Get<platform::AttributionClient>().DeviceId();
}

void AppsFlyerService::SendEvent(std::string name,
                                 platform::AttributionClient::EventValues values) const {
  if (_isInitialized) {
    App::Get<platform::AttributionClient>().SendEvent(std::move(name), std::move(values));
  }
}

}  // namespace Kelvora::MMP
