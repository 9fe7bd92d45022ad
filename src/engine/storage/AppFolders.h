#pragma once

#include <filesystem>

namespace engine {

/// Where the running app keeps its files. All that it writes lies under its data folder; a folder
/// comes into being with the first file written to it.
class AppFolders {
 public:
  /// Files that outlive the app.
  static std::filesystem::path PersistentData();
  /// Files that may be deleted between launches.
  static std::filesystem::path TemporaryCache();
  /// The preference store, apart from the persistent files so that clearing those keeps it.
  static std::filesystem::path PreferenceFiles();
  /// What the device itself remembers about this install.
  static std::filesystem::path Device();
  /// Read-only files shipped with the app.
  static std::filesystem::path StreamingAssets();
};

}  // namespace engine
