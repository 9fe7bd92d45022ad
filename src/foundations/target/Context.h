#pragma once

#include <string>

// NOLINTNEXTLINE(readability-identifier-naming): the names appear in the log.
enum class Store { STORE_APPLE, STORE_GOOGLE_PLAY, STORE_AMAZON };

/// What this build is made for.
class Context {
 public:
  static Store TargetStore();

  /// The platform's name as the maker's services know it.
  static std::string PlatformString();

  static bool IsEditor();

  /// Makes the running app behave as a build for another store.
  static void OverrideTargetStore(Store store);
};
