#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The running app's saved integers, floats and texts, by key. Main thread only.
///
/// A key holds one value; reading it as another type gives the fallback. Changes reach the disk
/// within a second, and at once when the app pauses or quits.
class Preferences {
 public:
  static bool HasKey(std::string_view key);

  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = {});

  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);

  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  /// Starts writing the changes now, on a worker. A failure is logged and tried again later.
  static void Save();
};

}  // namespace engine
