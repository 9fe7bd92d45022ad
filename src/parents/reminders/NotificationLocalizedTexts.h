#pragma once

#include <string_view>

/// The two reminders in one language. Both are empty where it has no translation yet.
struct NotificationLocalizedTexts {
  /// By a key such as "portuguese-brazil" or a name such as "Portuguese (Brazil)". English for a
  /// language that is not listed.
  static const NotificationLocalizedTexts& Of(std::string_view language);

  std::string_view key;
  const char* instant = "";
  const char* later = "";
};
