/*
 * Derives the app's folders from the options of the current app. The options are read anew on each
 * call, and no folder is created here.
 */
#include "engine/storage/AppFolders.h"

#include <stdexcept>

#include "engine/core/App.h"

namespace engine {
namespace {

// The result is absolute, so a later change of the working directory does not move it.
std::filesystem::path DataFolder() {
  const std::string& folder = App::Current().Options().dataFolder;
  if (folder.empty()) {
    throw std::logic_error("The app has no data folder");
  }
  return std::filesystem::absolute(folder);
}

}  // namespace

std::filesystem::path AppFolders::PersistentData() {
  return DataFolder() / "files";
}

std::filesystem::path AppFolders::TemporaryCache() {
  return DataFolder() / "cache";
}

std::filesystem::path AppFolders::PreferenceFiles() {
  return DataFolder() / "preferences";
}

std::filesystem::path AppFolders::Device() {
  return DataFolder() / "device";
}

std::filesystem::path AppFolders::StreamingAssets() {
  constexpr const char* kName = "streaming";
  const std::vector<std::string>& folders = App::Current().Options().contentFolders;
  // The first content folder that has the subfolder wins.
  for (const std::filesystem::path folder : folders) {
    if (std::filesystem::is_directory(folder / kName)) {
      return folder / kName;
    }
  }
  // None has it, so this path may not exist. `at` throws when no content folders are set.
  return std::filesystem::path(folders.at(0)) / kName;
}

}  // namespace engine
