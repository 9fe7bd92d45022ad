#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace engine {

/// Content that arrives apart from the app. Its file is a ZIP archive of a content folder, baked
/// files included, in which the scenes are the files "*.scene.yaml". While it is loaded its
/// addresses work like any others; it cannot replace the app's own.
class Bundle : public Object {
 public:
  /// Unpacks a bundle file into the temporary cache. Empty when it is missing or damaged.
  static Task<Ref<Bundle>> LoadFromFile(std::string name, std::filesystem::path file);

  /// Mounts an unpacked bundle.
  Bundle(std::string name, std::filesystem::path folder);
  ~Bundle() override;

  const std::string& Name() const { return _name; }

  /// The addresses of its scenes, sorted; `Scenes::Load` takes them.
  const std::vector<std::string>& ScenePaths() const { return _scenePaths; }

  /// Takes its addresses away. Also happens when the last `Ref` is gone.
  void Unload();

  /// Makes `folder` hold exactly the archive's files, or else leaves it as it was. For workers.
  /// Entries that would leave the folder are skipped, and their names returned. Throws FileError.
  static std::vector<std::string> Unpack(std::string_view archive,
                                         const std::filesystem::path& folder);
  /// For the main thread, with the result of `Unpack`.
  static void LogSkipped(const std::vector<std::string>& entries);

 private:
  std::string _name;
  std::filesystem::path _folder;
  std::vector<std::string> _scenePaths;
  bool _mounted = true;
};

}  // namespace engine
