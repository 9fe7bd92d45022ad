#pragma once

#include <filesystem>

/// A data folder of its own for one run, removed however the run ends, so that each run starts as
/// a fresh installation.
class ScratchFolder {
 public:
  /// Named after the program and its process.
  explicit ScratchFolder(const char* program);
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder();

  const std::filesystem::path& Path() const { return _path; }

 private:
  std::filesystem::path _path;
};
