#pragma once

#include <string>
#include <string_view>

#include "engine/core/AppLocal.h"
#include "foundations/preferences/AppSection.h"

/// Small settings in the preference store, under one composed key for each section and name.
class AppPrefs {
 public:
  /// Puts the app's version into every key, so that each version starts afresh.
  static inline engine::AppLocal<bool> isDebug{false};
  // NOLINTNEXTLINE(readability-identifier-naming)
  static inline engine::AppLocal<bool> s_isLogEnabled{true};

  static std::string GetKey(AppSection section, AppStorageKey key);

  static void SetString(AppSection section, AppStorageKey key, std::string_view value);
  static std::string GetString(AppSection section, AppStorageKey key,
                               std::string_view fallback = {});

  static void SetFloat(AppSection section, AppStorageKey key, float value);
  static float GetFloat(AppSection section, AppStorageKey key, float fallback = 0);

  static void SetInt(AppSection section, AppStorageKey key, int value);
  static int GetInt(AppSection section, AppStorageKey key, int fallback = 0);

  /// Appends the part and a comma to the stored text, or to `fallback` when there is none.
  static void AddString(AppSection section, AppStorageKey key, std::string_view part,
                        std::string_view fallback = {});
};
