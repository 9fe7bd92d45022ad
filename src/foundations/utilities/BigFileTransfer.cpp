#include "foundations/utilities/BigFileTransfer.h"

#include <map>
#include <memory>
#include <mutex>

#include "engine/core/Workers.h"
#include "engine/core/World.h"
#include "engine/storage/Files.h"

namespace CoreUtils {
namespace {

constexpr const char* kObjectName = "BigFileTransfer1";

/// What the writes to one path share, so that an older one never lands on a newer one.
struct PathRecord {
  std::mutex writing;
  /// Counted on the main thread.
  int started = 0;
  /// The number of the write whose bytes are in the file. Guarded by `writing`.
  int landed = 0;
};

struct PathRecords {
  std::map<std::filesystem::path, std::weak_ptr<PathRecord>> byPath;
};

std::shared_ptr<PathRecord> RecordOf(const std::filesystem::path& path) {
  auto& records = App::Get<PathRecords>().byPath;
  std::erase_if(records, [](const auto& entry) { return entry.second.expired(); });
  std::shared_ptr<PathRecord> record = records[path].lock();
  if (!record) {
    record = std::make_shared<PathRecord>();
    records[path] = record;
  }
  return record;
}

bool WriteInTurn(PathRecord& record, int number, const std::filesystem::path& path,
                 const std::string& data) {
  const std::scoped_lock lock(record.writing);
  if (record.landed > number) {
    return false;
  }
  try {
    Files::Write(path, data);
  } catch (const FileError&) {
    return false;
  }
  record.landed = number;
  return true;
}

}  // namespace

void BigFileTransfer::WhenAwake() {
  if (!World::FindObject(kObjectName)) {
    Owner().KeepAcrossScenes();
    Owner().SetName(kObjectName);
  }
  instance = this;
}

Task<> BigFileTransfer::WriteAllBytesAsync(std::string data, std::filesystem::path savePath,
                                           OnWriteComplete callback) {
  const std::shared_ptr<PathRecord> record = RecordOf(savePath);
  const int number = ++record->started;
  const bool saved =
      co_await RunOnWorker([record, number, savePath, callback, data = std::move(data)] {
        const bool success = WriteInTurn(*record, number, savePath, data);
        if (callback) {
          callback(success);
        }
        return success;
      });
  if (!saved) {
    Log::Info("Data Not Saved");
  }
}

}  // namespace CoreUtils
