/*
 * Names a folder in the temporary directory after program and process, and deletes it on
 * destruction.
 */
#include "playtest/ScratchFolder.h"

#include <fmt/core.h>
#include <unistd.h>

ScratchFolder::ScratchFolder(const char* program)
    : _path(std::filesystem::temp_directory_path() / fmt::format("{}-{}", program, getpid())) {}

ScratchFolder::~ScratchFolder() {
  // With an error code, remove_all reports failure without throwing from the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}
