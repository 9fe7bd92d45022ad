/*
 * Keeps each target's findings in a folder of its name, beside the first content folder.
 */
#include "app/fuzz/FuzzTargets.h"

#include "app/ContentFolders.h"

std::filesystem::path FuzzTarget::Findings() const {
  const std::filesystem::path project =
      std::filesystem::canonical(ContentFolders().front()).parent_path();
  return project / "tests/app/fuzz/found" / name;
}
