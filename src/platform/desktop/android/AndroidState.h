#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Signal.h"

namespace platform {

/// How the stand-in answers a request for the App Set ID.
struct AppSetIdProfile {
  /// Unset: one made for this install.
  std::optional<std::string> id;
  /// Real seconds until the request is complete.
  double delay = 0;
  /// When set, the request fails with this message; with an empty one it gives no reason.
  std::optional<std::string> failure;
};

/// The Android device that the desktop stands in for, as `App::Get<AndroidProfile>()`.
struct AndroidProfile {
  int apiLevel = 33;
  /// Beside this app.
  std::set<std::string> installedPackages;
  AppSetIdProfile appSetId;
  /// Classes (with dots), fields and methods that throw when they are used.
  std::set<std::string, std::less<>> broken;
};

/// An intent as it was started.
struct AndroidIntent {
  std::string action;
  std::string uri;
  /// The app that it launches, if it does.
  std::string package;
  std::map<std::string, std::string> extras;
  std::vector<std::string> categories;
  int flags = 0;
};

/// What the app has asked of Android, as `App::Get<AndroidRecord>()`.
struct AndroidRecord {
  std::vector<AndroidIntent> startedActivities;
  /// The paths offered to the share sheet.
  std::vector<std::string> sharedFiles;
  int appSetIdRequests = 0;
  int movesToBackground = 0;
  /// A window minimises itself on this.
  engine::Signal<> MovedToBackground;
};

}  // namespace platform
