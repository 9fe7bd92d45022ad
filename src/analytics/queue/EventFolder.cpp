/*
 * Keeps each event as a JSON file whose name carries the id, and turns such files back into
 * events. Loading and saving create one task per event and then collect the results in order, so
 * one bad file or failed write does not stop the others. The migration uses the same saving to
 * empty the old queue in the preferences, and puts back what did not reach the disk.
 */
#include "analytics/queue/EventFolder.h"

#include <optional>
#include <string_view>

#include "analytics/queue/MMPLog.h"
#include "engine/storage/AppFolders.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "platform/Guid.h"

namespace Kelvora::MMP {

namespace {

constexpr std::string_view kFilePrefix = "event_";
constexpr std::string_view kFileSuffix = ".json";
constexpr const char* kLegacyQueueKey = "mmp_analytics_events";
constexpr const char* kMigratedKey = "mmp_storage_migrated";

// "event_5.json" gives "5", and so does "event_event_5.json". Two files can therefore share an id,
// and FileOf leads to just the first of them.
std::string IdOf(const Files::Path& file) {
  std::string id = file.stem();
  for (size_t at = id.find(kFilePrefix); at != std::string::npos; at = id.find(kFilePrefix, at)) {
    id.erase(at, kFilePrefix.size());
  }
  return id;
}

Task<std::optional<StoredEvent>> LoadEventAsync(Files::Path file) {
  try {
    AnalyticsEvent event =
        AnalyticsEvent::FromStoredJson(Json::Parse(co_await Files::ReadAsync(file)));
    // The file name decides the id, whatever the JSON says.
    event.internal_id = IdOf(file);
    co_return StoredEvent{std::move(event), file};
  } catch (const std::exception& error) {
    MMPLog::Log(error.what(), LogLevel::Warning);
  }
  co_return std::nullopt;
}

/// Each with a new id. Throws JsonError.
std::vector<AnalyticsEvent> ReadLegacyQueue() {
  const std::string text = Preferences::GetString(kLegacyQueueKey);
  const Json queue = text.empty() ? Json::Array() : Json::Parse(text);
  std::vector<AnalyticsEvent> events;
  for (const Json& item : queue.Items()) {
    if (!item.IsNull()) {
      events.push_back(AnalyticsEvent::FromStoredJson(item));
      events.back().internal_id = platform::NewGuid();
    }
  }
  return events;
}

}  // namespace

EventFolder::EventFolder() : _storagePath(AppFolders::PersistentData() / "mmp_events") {
  try {
    Files::CreateFolder(_storagePath);
  } catch (const FileError& error) {
    MMPLog::Log(error.what(), LogLevel::Error);
  }
}

Files::Path EventFolder::FileOf(const std::string& id) const {
  return Files::Inside(_storagePath, fmt::format("{}{}{}", kFilePrefix, id, kFileSuffix));
}

Task<bool> EventFolder::SaveEventToDiskAsync(AnalyticsEvent event) const {
  try {
    co_await Files::WriteAsync(FileOf(event.internal_id), event.ToStoredJson().ToText());
    co_return true;
  } catch (const std::exception& error) {
    MMPLog::Log(error.what(), LogLevel::Error);
  }
  co_return false;
}

Task<std::vector<StoredEvent>> EventFolder::LoadEventsFromDiskAsync() const {
  std::vector<Task<std::optional<StoredEvent>>> loads;
  // Only the suffix is asked for: "7.json" is read as well, with the id "7".
  for (const Files::Path& file : Files::List(_storagePath, kFileSuffix)) {
    loads.push_back(LoadEventAsync(file));
  }
  std::vector<StoredEvent> events;
  for (const auto& load : loads) {
    if (std::optional<StoredEvent> loaded = co_await load) {
      events.push_back(std::move(*loaded));
    }
  }
  MMPLog::Log(fmt::format("Loaded {} of {} event files", events.size(), loads.size()));
  co_return events;
}

Task<> EventFolder::MigrateFromPrefsAsync() const {
  if (Preferences::HasKey(kMigratedKey)) {
    co_return;
  }
  try {
    const Json unwritten = co_await SaveAllAsync(ReadLegacyQueue());
    if (unwritten.Items().empty()) {
      Preferences::DeleteKey(kLegacyQueueKey);
      Preferences::SetInt(kMigratedKey, 1);
      MMPLog::Log("Migrated the events of the preferences");
    } else {
      // Only the failed ones go back: if the second of three fails, the queue shrinks to that one.
      // Leaving the written ones in would store them again at the next start, as each read hands
      // out new ids.
      Preferences::SetString(kLegacyQueueKey, unwritten.ToText());
    }
    Preferences::Save();
  } catch (const JsonError& error) {
    // A queue that cannot be parsed stays as it was and the migrated key stays unset, so the next
    // start tries again.
    MMPLog::Log(error.what(), LogLevel::Error);
  }
}

Task<Json> EventFolder::SaveAllAsync(std::vector<AnalyticsEvent> events) const {
  std::vector<Task<bool>> saves;
  saves.reserve(events.size());
  for (const AnalyticsEvent& event : events) {
    saves.push_back(SaveEventToDiskAsync(event));
  }
  Json unwritten = Json::Array();
  for (size_t index = 0; index < events.size(); ++index) {
    if (!co_await saves[index]) {
      unwritten.Add(events[index].ToStoredJson());
    }
  }
  co_return unwritten;
}

// A file that is already gone counts as deleted.
Task<> EventFolder::DeleteEventFileAsync(Files::Path file) {
  if (Files::Exists(file) && !co_await Files::DeleteAsync(file)) {
    MMPLog::Log("Cannot delete " + file.string(), LogLevel::Error);
  }
}

}  // namespace Kelvora::MMP
