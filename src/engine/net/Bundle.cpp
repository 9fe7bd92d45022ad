/*
 * Unpacks a bundle's archive into a folder, lists the scenes there and mounts the folder as
 * content. `LoadFromFile` does the reading and unpacking on a worker and then makes the `Bundle`,
 * whose constructor expects the finished folder. Unloading, by hand or on destruction, unmounts
 * the folder and leaves its files.
 */
#include "engine/net/Bundle.h"

#include <algorithm>
#include <mutex>
#include <utility>

#include "engine/content/ContentFiles.h"
#include "engine/core/App.h"
#include "engine/core/Workers.h"
#include "engine/storage/AppFolders.h"
#include "engine/storage/Files.h"
#include "engine/storage/Zip.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> FindScenes(const fs::path& folder) {
  std::vector<std::string> scenes;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.path().string().ends_with(".scene.yaml")) {
      // Just the last extension goes: "levels/one.scene.yaml" becomes "levels/one.scene".
      scenes.push_back(entry.path().lexically_relative(folder).replace_extension().string());
    }
  }
  // Directory iteration has no set order.
  std::ranges::sort(scenes);
  return scenes;
}

}  // namespace

Task<Ref<Bundle>> Bundle::LoadFromFile(std::string name, fs::path file) {
  try {
    const fs::path folder = Files::Inside(AppFolders::TemporaryCache() / "bundles", name);
    // The lambda copies both paths, since it runs on another thread.
    LogSkipped(co_await RunOnWorker([file, folder] { return Unpack(Files::Read(file), folder); }));
    co_return Make<Bundle>(name, folder);
  } catch (const std::exception& error) {
    Log::Warning("[Bundle] {}", error.what());
    co_return nullptr;
  }
}

Bundle::Bundle(std::string name, fs::path folder)
    : _name(std::move(name)), _folder(std::move(folder)), _scenePaths(FindScenes(_folder)) {
  // Mounting comes after the scenes are found, so a failure there leaves nothing mounted.
  ContentFiles::Mount(_folder.string());
}

Bundle::~Bundle() {
  if (App::Exists() && !App::Current().IsQuitting()) {
    // An exception that left a destructor would end the program, hence `Guarded`.
    Guarded([this] { Unload(); });
  }
}

void Bundle::Unload() {
  // The flag is cleared first, so the second of two calls, such as `Unload` and then the
  // destructor, does nothing.
  if (std::exchange(_mounted, false)) {
    ContentFiles::Unmount(_folder.string());
  }
}

std::vector<std::string> Bundle::Unpack(std::string_view archive, const fs::path& folder) {
  // Two unpacks of one bundle would race to put their folders in its place.
  static std::mutex oneAtATime;
  const std::scoped_lock lock(oneAtATime);

  Files::DraftFolder draft(folder);
  std::vector<std::string> skipped = Zip::UnpackInto(archive, draft.Where());
  // Reached only if the whole archive was unpacked; an exception before it leaves `folder` as it
  // was.
  draft.Commit();
  return skipped;
}

void Bundle::LogSkipped(const std::vector<std::string>& entries) {
  for (const std::string& entry : entries) {
    Log::Warning("[Bundle] Skipped \"{}\", which lies outside the bundle", entry);
  }
}

}  // namespace engine
