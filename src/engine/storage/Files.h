#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Task.h"

namespace engine {

class DraftClaim;

/// A file cannot be read or written, or a name is not allowed. The message names the file.
class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Whole-file operations; bytes travel as strings. The plain forms may run on any thread, and the
/// `Async` forms run on a worker and resume in the frame loop.
class Files {
 public:
  using Path = std::filesystem::path;

  /// Larger files are refused rather than read into memory.
  static constexpr size_t kMaxBytes = size_t{256} << 20;

  /// The path of `name` below `folder`. Use it for every name that comes from outside: it throws
  /// FileError when the name is empty, is absolute or steps upwards.
  static Path Inside(const Path& folder, std::string_view name);
  /// Whether `Inside` accepts the name.
  static bool StaysInside(std::string_view name);

  static bool Exists(const Path& file);

  /// Throws FileError when the file is missing, unreadable or too large.
  static std::string Read(const Path& file);
  static Task<std::string> ReadAsync(Path file);

  /// Creates missing folders, then writes and renames: whenever the process dies, the old or the
  /// new file is there, whole. Throws FileError, leaving the old file.
  static void Write(const Path& file, std::string_view bytes);
  static Task<> WriteAsync(Path file, std::string bytes);

  /// Removes a file, or a folder with all it holds. False when something stays.
  static bool Delete(const Path& path);
  static Task<bool> DeleteAsync(Path path);

  /// Removes, at any depth, what writes have left behind when their process was killed. The drafts
  /// that this process is still writing stay.
  static void DeleteDrafts(const Path& folder);

  /// Creates the folder and its parents where missing. Throws FileError.
  static void CreateFolder(const Path& folder);

  /// What the folder holds, sorted; only names that end in `suffix`. Empty when it is missing.
  static std::vector<Path> List(const Path& folder, std::string_view suffix = {});

  /// An empty folder beside its target, to be filled and then put in the target's place, as `Write`
  /// does with a file. It vanishes unless committed, and no sweep takes it while it lives.
  class DraftFolder {
   public:
    /// Throws FileError.
    explicit DraftFolder(Path target);
    DraftFolder(const DraftFolder&) = delete;
    DraftFolder& operator=(const DraftFolder&) = delete;
    ~DraftFolder();

    const Path& Where() const { return _path; }
    /// Replaces the target, and whatever it held. Throws FileError.
    void Commit();

   private:
    Path _target;
    Path _path;
    std::unique_ptr<DraftClaim> _claim;
    bool _committed = false;
  };
};

}  // namespace engine
