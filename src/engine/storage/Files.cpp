#include "engine/storage/Files.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <system_error>
#include <utility>

#include "engine/core/Workers.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kDraftPrefix = ".draft-";

[[noreturn]] void Fail(std::string_view action, const fs::path& path, std::error_code error) {
  throw FileError(fmt::format("Cannot {} {}: {}", action, path.string(), error.message()));
}

std::error_code LastError() {
  return {errno, std::generic_category()};
}

/// A uniquely named file beside its target, which either replaces the target or vanishes.
class Draft {
 public:
  explicit Draft(fs::path target)
      : _target(std::move(target)),
        _name((_target.parent_path() / kDraftPrefix).concat("XXXXXX").string()),
        _descriptor(mkstemp(_name.data())) {
    Check(_descriptor >= 0);
  }

  Draft(const Draft&) = delete;
  Draft& operator=(const Draft&) = delete;

  ~Draft() {
    close(_descriptor);
    if (!_committed) {
      unlink(_name.c_str());
    }
  }

  void Append(std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t written = write(_descriptor, bytes.data(), bytes.size());
      Check(written >= 0 || errno == EINTR);
      bytes.remove_prefix(static_cast<size_t>(std::max<ssize_t>(written, 0)));
    }
  }

  void Commit() {
    // Without the sync a power cut could leave the new name on an empty file.
    Check(fdatasync(_descriptor) == 0);
    Check(std::rename(_name.c_str(), _target.c_str()) == 0);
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
  int _descriptor;
  bool _committed = false;
};

}  // namespace

bool Files::StaysInside(std::string_view name) {
  const Path relative(name);
  const bool stepsUp = std::find(relative.begin(), relative.end(), "..") != relative.end();
  const bool namesNothing = name.empty() || relative.lexically_normal() == ".";
  return !namesNothing && !stepsUp && !relative.is_absolute() &&
         name.find('\0') == std::string::npos;
}

fs::path Files::Inside(const Path& folder, std::string_view name) {
  if (!StaysInside(name)) {
    throw FileError(fmt::format("\"{}\" is not a name inside {}", name, folder.string()));
  }
  return folder / name;
}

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
  if (!stream.seekg(0).read(bytes.data(), std::ssize(bytes))) {
    Fail("read", file, std::make_error_code(std::errc::io_error));
  }
  return bytes;
}

void Files::Write(const Path& file, std::string_view bytes) {
  if (file.has_parent_path()) {
    CreateFolder(file.parent_path());
  }
  Draft draft(file);
  draft.Append(bytes);
  draft.Commit();
}

bool Files::Delete(const Path& path) {
  std::error_code error;
  fs::remove_all(path, error);
  return !error;
}

void Files::DeleteDrafts(const Path& folder) {
  for (const Path& path : List(folder)) {
    std::error_code ignored;
    if (fs::is_directory(fs::symlink_status(path, ignored))) {
      DeleteDrafts(path);
    } else if (path.filename().string().starts_with(kDraftPrefix)) {
      Delete(path);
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
  for (const auto& entry : fs::directory_iterator(folder, missing)) {
    if (entry.path().string().ends_with(suffix)) {
      paths.push_back(entry.path());
    }
  }
  std::ranges::sort(paths);
  return paths;
}

Task<std::string> Files::ReadAsync(Path file) {
  return RunOnWorker([file = std::move(file)] { return Read(file); });
}

Task<> Files::WriteAsync(Path file, std::string bytes) {
  return RunOnWorker([file = std::move(file), bytes = std::move(bytes)] { Write(file, bytes); });
}

Task<bool> Files::DeleteAsync(Path path) {
  return RunOnWorker([path = std::move(path)] { return Delete(path); });
}

}  // namespace engine
