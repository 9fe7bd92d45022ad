#pragma once

#include <string>

/// A saved language code that falls back to the device's, and the resources of that language.
class Locale {
 public:
  /// The English name in lower case, as in "portuguese-brazil"; "english" for an unknown code.
  static std::string CurrentLanguage();

  /// The device's whole language tag.
  static std::string GetDeviceShortCode();

  /// Overrides the device's language from now on.
  static void SetShortCode(const std::string& code);

  /// The resource in the current language when there is one, or else the English path.
  static std::string LocalizedPathForResources(const std::string& nameOfFile);

 private:
  static std::string GetShortCode();
};
