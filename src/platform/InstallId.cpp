/*
 * Reads the id stored under the purpose's name, or stores a new one there.
 */
#include "platform/InstallId.h"

#include "engine/core/Log.h"
#include "engine/storage/AppFolders.h"
#include "engine/storage/Files.h"
#include "platform/Guid.h"

namespace platform {

std::string InstallId(const std::string& purpose) {
  using engine::Files;
  const auto file = Files::Inside(engine::AppFolders::Device(), purpose);
  std::string id = NewGuid();
  try {
    if (Files::Exists(file)) {
      return Files::Read(file);
    }
    Files::Write(file, id);
  } catch (const engine::FileError& error) {
    // After a failed read or write the caller still gets the new id, but a later call may return
    // another.
    engine::Log::Warning("[Device] The id will not last: {}", error.what());
  }
  return id;
}

}  // namespace platform
