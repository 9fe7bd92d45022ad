/*
 * Logs the steps of the update prompt and keeps a record of an accepted update in the preferences.
 * Accepting writes the record with the current build; ValidateUpdate reads it back, removes it and
 * reports the update if the build number has grown. SetUpdateType has to come before the prompt's
 * events, which all carry the stored type.
 */
#include "parents/update/UpdateAppAnalytics.h"

#include "engine/core/Enum.h"
#include "engine/core/Letters.h"
#include "engine/core/ParseInteger.h"
#include "engine/storage/Json.h"
#include "engine/storage/Preferences.h"
#include "foundations/native/MyNativeBindings.h"
#include "platform/Product.h"

namespace Kelvora::UpdateApp {
namespace {

using KXToolkitUtilities::NativeBindings::MyNativeBindings;

std::string NameOf(UpdateType type) {
  return LowerCase(EnumName(type));
}

// Compares in lower case, so "soft" and "Soft" both give UpdateType::Soft. A name that matches no
// type throws.
UpdateType TypeNamed(const std::string& name) {
  for (const UpdateType type : EnumValues<UpdateType>()) {
    if (NameOf(type) == LowerCase(name)) {
      return type;
    }
  }
  throw std::invalid_argument(fmt::format("\"{}\" is not a kind of update", name));
}

ParameterMap GetBaseParams(UpdateType type) {
  return {{"type", NameOf(type)}};
}

std::string CurrentVersion() {
  return App::Get<platform::Product>().version + " | " + MyNativeBindings::GetBuildNumber();
}

int CurrentBuild() {
  // A build number that does not parse counts as 0, which can never be newer than an accepted
  // build of 0 or more.
  return ParseInteger<int>(MyNativeBindings::GetBuildNumber()).value_or(0);
}

}  // namespace

UpdateAppAnalyticsData UpdateAppAnalytics::LoadPreviousVersionData() {
  const Json saved = Json::Parse(Preferences::GetString(_dataKey, "{}"));
  return {saved["UpdateAccept"].AsBool(), saved["AppVersion"].AsText(),
          saved["VersionCode"].AsInt(), saved["UpdateType"].AsText()};
}

// The keys must stay the same as those that LoadPreviousVersionData reads.
void UpdateAppAnalytics::SaveVersionData() const {
  const Json record = Json::Object({{"UpdateAccept", true},
                                    {"AppVersion", CurrentVersion()},
                                    {"VersionCode", CurrentBuild()},
                                    {"UpdateType", NameOf(_updateType)}});
  Preferences::SetString(_dataKey, record.ToText());
}

void UpdateAppAnalytics::ClearUpdate() {
  Preferences::DeleteKey(_dataKey);
}

void UpdateAppAnalytics::ValidateUpdate() {
  const UpdateAppAnalyticsData accepted = LoadPreviousVersionData();
  if (!accepted.UpdateAccept) {
    return;
  }
  // First, so that a bad record fails only one launch's report.
  ClearUpdate();
  // If build 118 accepted the update, build 120 reports it. If 118 is still running, the record is
  // gone and nothing is reported.
  if (accepted.VersionCode < CurrentBuild()) {
    UpdatePopupAppUpdatedEvent(accepted, TypeNamed(accepted.UpdateType));
  }
}

void UpdateAppAnalytics::UpdatePopupBeginEvent() {
  // Drops an earlier subscription first, so that showing the prompt again does not log each focus
  // change twice.
  StopWatchingFocus();
  App::Current().FocusChanged.Subscribe(this, &UpdateAppAnalytics::ApplicationFocusChanged);
  LogEvent(UpdatePopupBegin, GetBaseParams(_updateType));
}

void UpdateAppAnalytics::UpdatePopupUserDeclineEvent() {
  LogEvent(UpdatePopupUserDecline, GetBaseParams(_updateType));
}

void UpdateAppAnalytics::UpdatePopupSkipSoftEvent() {
  StopWatchingFocus();
  LogEvent(UpdatePopupSkipSoft, GetBaseParams(_updateType));
}

void UpdateAppAnalytics::Accept(const std::string& eventName) {
  // Has to come before the store opens, or losing the focus to it would be logged as a decline.
  StopWatchingFocus();
  SaveVersionData();
  LogEvent(eventName, GetBaseParams(_updateType));
}

void UpdateAppAnalytics::UpdatePopupAppUpdatedEvent(const UpdateAppAnalyticsData& accepted,
                                                    UpdateType type) {
  ParameterMap parameters = GetBaseParams(type);
  parameters.emplace_back("old_version", accepted.AppVersion);
  parameters.emplace_back("new_version", CurrentVersion());
  LogEvent(UpdatePopupAppUpdated, parameters);
}

// Coming back to the app logs a new begin, so each decline by leaving is followed by a begin on
// return.
void UpdateAppAnalytics::ApplicationFocusChanged(bool focused) {
  LogEvent(focused ? UpdatePopupBegin : UpdatePopupUserDecline, GetBaseParams(_updateType));
}

void UpdateAppAnalytics::StopWatchingFocus() {
  App::Current().FocusChanged.Unsubscribe(this);
}

}  // namespace Kelvora::UpdateApp
