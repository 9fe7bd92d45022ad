#pragma once

#include <string>

#include "engine/Scripting.h"
#include "parents/update/UpdateAppData.h"
#include "services/reporting/FirebaseExtensions.h"

namespace Kelvora::UpdateApp {

/// An update that the user has accepted, as it is kept until it has arrived.
struct UpdateAppAnalyticsData {
  bool UpdateAccept = false;
  /// As in "2.4.0 | 118".
  std::string AppVersion;
  int VersionCode = 0;
  /// "soft" or "force".
  std::string UpdateType;
};

/// Reports the life of the update prompt and, at a later launch, that the update has arrived.
class UpdateAppAnalytics : public Object {
 public:
  static constexpr const char* UpdatePopupBegin = "update_popup_begin";
  static constexpr const char* UpdatePopupAcceptForce = "update_popup_accept_force";
  static constexpr const char* UpdatePopupAcceptSoft = "update_popup_accept_soft";
  static constexpr const char* UpdatePopupUserDecline = "update_popup_user_decline";
  static constexpr const char* UpdatePopupSkipSoft = "update_popup_skip_soft";
  static constexpr const char* UpdatePopupAppUpdated = "update_popup_app_updated";

  static UpdateAppAnalyticsData LoadPreviousVersionData();
  static void ClearUpdate();
  /// Reports an accepted update if this build is newer than the one that accepted it.
  void ValidateUpdate();

  void SetUpdateType(UpdateType type) { _updateType = type; }
  /// From now until a skip or an accept, leaving the app counts as declining.
  void UpdatePopupBeginEvent();
  void UpdatePopupAcceptForceEvent() { Accept(UpdatePopupAcceptForce); }
  void UpdatePopupAcceptSoftEvent() { Accept(UpdatePopupAcceptSoft); }
  void UpdatePopupUserDeclineEvent();
  void UpdatePopupSkipSoftEvent();
  void UpdatePopupAppUpdatedEvent(const UpdateAppAnalyticsData& accepted, UpdateType type);

  virtual void Dispose() { StopWatchingFocus(); }

 protected:
  virtual void LogEvent(const std::string& name, const ParameterMap& parameters) = 0;

 private:
  /// The preference that holds an accepted update.
  static constexpr std::string_view _dataKey = "accepted-update";

  void Accept(const std::string& eventName);
  void SaveVersionData() const;
  void ApplicationFocusChanged(bool focused);
  void StopWatchingFocus();

  UpdateType _updateType = UpdateType::None;
};

/// Sends the prompt's events straight to the analytics client.
class FirebaseUpdateAppAnalytics : public UpdateAppAnalytics {
 protected:
  void LogEvent(const std::string& name, const ParameterMap& parameters) override {
    FirebaseExtensions::SendEventWithLog(name, parameters);
  }
};

}  // namespace Kelvora::UpdateApp
