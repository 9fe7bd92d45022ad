#pragma once

#include <string>

namespace KXToolkitUtilities::NativeBindings {

/// What the game asks of the operating system. Unless it says otherwise, an operation throws when
/// the platform does.
class MyNativeBindings {
 public:
  /// The user's first language as a tag such as "pt-BR"; "en-US" when the platform fails.
  static std::string GetPrefferedLanguage();
  // NOLINTNEXTLINE(readability-identifier-naming)
  static std::string _getPreferenceLanguageString();

  /// The Android version code of this build.
  static std::string GetBuildNumber();

  /// The two-letter code of the device's region.
  static std::string GetLocationCode();

  static void OpenURL(const std::string& url);

  /// Whether the app with that package id is installed.
  static bool CanOpenApplication(const std::string& bundle);

  /// Opens the system's notification settings for this app.
  static void OpenNotificationIntent();
};

}  // namespace KXToolkitUtilities::NativeBindings
