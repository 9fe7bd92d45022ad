/*
 * Reads, writes, lists and deletes files, and replaces a target only by renaming a finished draft
 * onto its name. A draft is made beside its target and claimed in a set shared by the whole
 * process, then filled and committed; if it is not committed, its destructor removes it.
 * `DeleteDrafts` sweeps up the drafts of killed processes by their name prefix and passes over the
 * claimed ones. Claims and sweeps take the same lock.
 */
#include "engine/storage/Files.h"

#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <optional>
#include <set>
#include <system_error>
#include <utility>

#include "engine/core/Workers.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The sweep knows drafts by this prefix alone, so no lasting file may have a name that starts with
// it.
constexpr std::string_view kDraftPrefix = ".draft-";

[[noreturn]] void Fail(std::string_view action, const fs::path& path, std::error_code error) {
  throw FileError(fmt::format("Cannot {} {}: {}", action, path.string(), error.message()));
}

// Call it straight after the failure, before anything else can set `errno`.
std::error_code LastError() {
  return {errno, std::generic_category()};
}

/// Tells a file apart from all others, however its path is spelt.
using Identity = std::pair<dev_t, ino_t>;

// `lstat` looks at a link itself, not at what it points to.
std::optional<Identity> IdentityOf(const fs::path& path) {
  struct stat facts{};
  if (lstat(path.c_str(), &facts) != 0) {
    return std::nullopt;
  }
  return Identity(facts.st_dev, facts.st_ino);
}

// "a/save" gives "a/.draft-XXXXXX", whose six X's `mkstemp` and `mkdtemp` fill in. Sharing the
// target's folder keeps the later rename within one file system.
fs::path DraftBeside(const fs::path& target) {
  return (target.parent_path() / kDraftPrefix).concat("XXXXXX");
}

}  // namespace

/// Keeps sweeps away from one draft of this process while it lives. All threads and successive
/// apps share the claims, since a worker may still be writing when the next app sweeps.
class DraftClaim {
 public:
  /// `make` creates the draft while no sweep can look, and gives its path, or none when it fails.
  /// It is then the last to set `errno`.
  template <class Make>
  explicit DraftClaim(Make make) {
    // Held from creation to claim; otherwise a sweep could delete the new draft in between.
    const std::scoped_lock lock(Lock());
    if (const fs::path made = make(); !made.empty()) {
      _identity = IdentityOf(made);
    }
    if (_identity) {
      Claimed().insert(*_identity);
    }
  }

  DraftClaim(const DraftClaim&) = delete;
  DraftClaim& operator=(const DraftClaim&) = delete;

  // The claim goes by identity because a commit has renamed the draft by now. It must be lifted,
  // since file systems reuse inode numbers and a later leftover could otherwise seem claimed.
  ~DraftClaim() {
    const std::scoped_lock lock(Lock());
    if (_identity) {
      Claimed().erase(*_identity);
    }
  }

  static void DeleteUnlessClaimed(const fs::path& draft) {
    const std::scoped_lock lock(Lock());
    const std::optional<Identity> identity = IdentityOf(draft);
    if (identity && !Claimed().contains(*identity)) {
      Files::Delete(draft);
    }
  }

 private:
  static std::mutex& Lock() {
    static std::mutex lock;
    return lock;
  }

  static std::set<Identity>& Claimed() {
    static std::set<Identity> claimed;
    return claimed;
  }

  std::optional<Identity> _identity;
};

namespace {

/// A uniquely named file beside its target, which either replaces the target or vanishes.
class Draft {
 public:
  explicit Draft(fs::path target)
      : _target(std::move(target)), _name(DraftBeside(_target)), _claim([this] {
          // Writes the chosen name back into `_name`, which later serves for the rename or the
          // unlink.
          _descriptor = mkstemp(_name.data());
          return _descriptor >= 0 ? _name : std::string();
        }) {
    Check(_descriptor >= 0);
  }

  Draft(const Draft&) = delete;
  Draft& operator=(const Draft&) = delete;

  // Also runs when `Append` or `Commit` has thrown, and then removes the unfinished draft.
  ~Draft() {
    close(_descriptor);
    if (!_committed) {
      unlink(_name.c_str());
    }
  }

  void Append(std::string_view bytes) {
    while (!bytes.empty()) {
      // A call may take only part: if 4 of 10 bytes are written, the next round offers the other
      // 6. An interrupted call returns -1, which counts as 0, so the same bytes are tried again.
      const ssize_t written = write(_descriptor, bytes.data(), bytes.size());
      Check(written >= 0 || errno == EINTR);
      bytes.remove_prefix(static_cast<size_t>(std::max<ssize_t>(written, 0)));
    }
  }

  void Commit() {
    // Without the sync a power cut could leave the new name on an empty file.
    Check(fdatasync(_descriptor) == 0);
    Check(std::rename(_name.c_str(), _target.c_str()) == 0);
    // Set only after the rename, so that a failed one still has its draft removed.
    _committed = true;
  }

 private:
  void Check(bool succeeded) const {
    if (!succeeded) {
      Fail("write", _target, LastError());
    }
  }

  fs::path _target;
  std::string _name;
  // Must be declared before `_claim`, whose initialiser stores the descriptor here; in the other
  // order this -1 would overwrite it.
  int _descriptor = -1;
  DraftClaim _claim;
  bool _committed = false;
};

}  // namespace

// Judges the spelling alone, without asking the disk. Any ".." is refused, even in "a/../b", which
// would stay inside. "." and "./" are refused because they name the folder itself.
bool Files::StaysInside(std::string_view name) {
  const Path relative(name);
  const bool stepsUp = std::find(relative.begin(), relative.end(), "..") != relative.end();
  const bool namesNothing = name.empty() || relative.lexically_normal() == ".";
  // System calls end a path at a zero byte, so the file opened would not be the one named.
  return !namesNothing && !stepsUp && !relative.is_absolute() &&
         name.find('\0') == std::string::npos;
}

fs::path Files::Inside(const Path& folder, std::string_view name) {
  if (!StaysInside(name)) {
    throw FileError(fmt::format("\"{}\" is not a name inside {}", name, folder.string()));
  }
  return folder / name;
}

// A folder, a missing file and a failed query all give false.
bool Files::Exists(const Path& file) {
  std::error_code ignored;
  return fs::is_regular_file(file, ignored);
}

std::string Files::Read(const Path& file) {
  std::error_code error;
  const auto size = fs::file_size(file, error);
  if (error) {
    Fail("read", file, error);
  }
  if (size > kMaxBytes) {
    Fail("read", file, std::make_error_code(std::errc::file_too_large));
  }
  std::ifstream stream(file, std::ios::binary);
  if (!stream) {
    Fail("read", file, LastError());
  }
  // Measured again on the open file, which a writer may have replaced in the meantime.
  std::string bytes(std::min<size_t>(stream.seekg(0, std::ios::end).tellg(), kMaxBytes), '\0');
  // A file that has shrunk since it was measured gives a short read, which fails rather than
  // returning text padded with zeros.
  if (!stream.seekg(0).read(bytes.data(), std::ssize(bytes))) {
    Fail("read", file, std::make_error_code(std::errc::io_error));
  }
  return bytes;
}

void Files::Write(const Path& file, std::string_view bytes) {
  // A bare file name lies in the working directory, so there is no folder to create.
  if (file.has_parent_path()) {
    CreateFolder(file.parent_path());
  }
  Draft draft(file);
  draft.Append(bytes);
  draft.Commit();
}

// A path that does not exist counts as deleted and gives true.
bool Files::Delete(const Path& path) {
  std::error_code error;
  fs::remove_all(path, error);
  return !error;
}

void Files::DeleteDrafts(const Path& folder) {
  // The list is complete before anything is deleted, so deletions do not disturb the walk.
  for (const Path& path : List(folder)) {
    std::error_code ignored;
    if (path.filename().string().starts_with(kDraftPrefix)) {
      DraftClaim::DeleteUnlessClaimed(path);
    } else if (fs::is_directory(fs::symlink_status(path, ignored))) {
      // The status is that of a link itself, so the sweep does not follow links to folders out of
      // the tree or round in circles.
      DeleteDrafts(path);
    }
  }
}

void Files::CreateFolder(const Path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) {
    Fail("create", folder, error);
  }
}

std::vector<fs::path> Files::List(const Path& folder, std::string_view suffix) {
  std::vector<Path> paths;
  std::error_code missing;
  // On an error such as a missing folder the iterator starts at its end, and the list stays empty.
  for (const auto& entry : fs::directory_iterator(folder, missing)) {
    if (entry.path().string().ends_with(suffix)) {
      paths.push_back(entry.path());
    }
  }
  // Directories are read in no particular order.
  std::ranges::sort(paths);
  return paths;
}

Files::DraftFolder::DraftFolder(Path target)
    : _target(std::move(target)), _path(DraftBeside(_target)) {
  // `mkdtemp` does not create missing parents.
  CreateFolder(_target.parent_path());
  std::string name = _path.string();
  bool made = false;
  _claim = std::make_unique<DraftClaim>([&] {
    made = mkdtemp(name.data()) != nullptr;
    return made ? name : std::string();
  });
  if (!made) {
    Fail("create", _path, LastError());
  }
  // Until here `_path` held only the pattern; `Where`, the commit and the clean-up need the real
  // name.
  _path = name;
}

Files::DraftFolder::~DraftFolder() {
  if (!_committed) {
    // The claim is a member and so outlives this body: sweeps keep off until the folder is gone.
    Delete(_path);
  }
}

void Files::DraftFolder::Commit() {
  // A folder cannot be renamed onto one that still holds something.
  Delete(_target);
  std::error_code error;
  fs::rename(_path, _target, error);
  if (error) {
    Fail("create", _target, error);
  }
  _committed = true;
}

Task<std::string> Files::ReadAsync(Path file) {
  return RunOnWorker([file = std::move(file)] { return Read(file); });
}

Task<> Files::WriteAsync(Path file, std::string bytes) {
  // The lambda owns path and bytes, so they last until the worker has used them.
  return RunOnWorker([file = std::move(file), bytes = std::move(bytes)] { Write(file, bytes); });
}

Task<bool> Files::DeleteAsync(Path path) {
  return RunOnWorker([path = std::move(path)] { return Delete(path); });
}

}  // namespace engine
