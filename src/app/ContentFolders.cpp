/*
 * Resolves the running program's real path and names two folders beside it.
 */
#include "app/ContentFolders.h"

#include <filesystem>

std::vector<std::string> ContentFolders() {
  const std::filesystem::path beside = std::filesystem::canonical("/proc/self/exe").parent_path();
  return {beside / "content", beside / "baked"};
}
