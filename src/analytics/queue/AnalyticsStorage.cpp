/*
 * Queues analytics events in memory and keeps a copy of each on disk. The constructor starts to
 * load the earlier files without waiting, so AddEvent can run in the middle of that; _isStarting
 * and _addedWhileStarting keep such an event from entering the cache twice. Each entry holds an
 * event, its files and its latest write, and a later save or deletion waits for that write first.
 */
#include "analytics/queue/AnalyticsStorage.h"

#include <algorithm>
#include <iterator>

#include "analytics/queue/MMPLog.h"
#include "platform/Guid.h"

namespace Kelvora::MMP {

AnalyticsStorage::AnalyticsStorage(Ref<IEventEnricher> eventEnricher)
    : _eventEnricher(std::move(eventEnricher)) {
  InitializeStorageAsync();
}

Task<> AnalyticsStorage::InitializeStorageAsync() {
  try {
    co_await _folder->MigrateFromPrefsAsync();
    std::vector<StoredEvent> stored = co_await _folder->LoadEventsFromDiskAsync();
    CleanupExpiredEvents(stored);
    MergeIntoCache(stored);
  } catch (const std::exception& error) {
    MMPLog::Log(error.what(), LogLevel::Error);
  }
  // Reached after a failed load too, so the queue carries on with what is added from then on.
  _isStarting = false;
  _addedWhileStarting.clear();
}

void AnalyticsStorage::CleanupExpiredEvents(std::vector<StoredEvent>& events) {
  const std::int64_t oldestKept = Time::UnixSeconds() - kMaxAgeSeconds;
  const size_t dropped = std::erase_if(events, [oldestKept](const StoredEvent& stored) {
    // An event exactly at the limit stays: if the limit were 100 seconds and the time 1000, a
    // timestamp of 900 would be kept and 899 dropped.
    const bool isExpired = stored.event.timestamp < oldestKept;
    if (isExpired) {
      EventFolder::DeleteEventFileAsync(stored.file);
    }
    return isExpired;
  });
  MMPLog::Log(fmt::format("Dropped {} expired events", dropped));
}

void AnalyticsStorage::MergeIntoCache(const std::vector<StoredEvent>& events) {
  std::vector<Entry> earlier;
  for (const StoredEvent& stored : events) {
    if (!_addedWhileStarting.contains(stored.event.internal_id)) {
      // Files that share an id become one entry that lists them all, so removing the event later
      // deletes each of them.
      EntryFor(stored.event, earlier).files.insert(stored.file);
    }
  }
  _cachedEvents.insert(_cachedEvents.begin(), earlier.begin(), earlier.end());
}

AnalyticsStorage::Entry& AnalyticsStorage::EntryFor(const AnalyticsEvent& event,
                                                    std::vector<Entry>& entries) {
  const auto found = std::ranges::find(entries, event.internal_id,
                                       [](const Entry& entry) { return entry.event.internal_id; });
  return found != entries.end() ? *found : entries.emplace_back(event);
}

Task<bool> AnalyticsStorage::AddEvent(AnalyticsEvent event, CancellationToken token) {
  if (event.internal_id.empty()) {
    event.internal_id = platform::NewGuid();
  }
  event = co_await _eventEnricher->EnrichEventAsync(event, token);
  if (_isStarting) {
    // The id stays in the set even if the event is removed before the load ends, so a file that
    // was already read does not bring it back.
    _addedWhileStarting.insert(event.internal_id);
  }

  // Looked up only after the await, during which other calls may change the vector and leave an
  // earlier reference dangling.
  Entry& entry = EntryFor(event, _cachedEvents);
  entry.event = event;
  entry.files.insert(_folder->FileOf(event.internal_id));
  // Adding an id again updates its entry, and the new write queues behind the earlier one, so the
  // file ends up with the newer event.
  const Task<bool> write = SaveAfter(entry.write, event);
  entry.write = Finished(write);
  if (GetEventCount() > kMaxEvents) {
    // May erase the very entry just added, if its timestamp is the lowest. From here on only the
    // local write is used.
    DropOldest();
  }
  co_return co_await write;
}

Task<bool> AnalyticsStorage::SaveAfter(Task<> earlierWrite, AnalyticsEvent event) {
  co_await earlierWrite;
  co_return co_await _folder->SaveEventToDiskAsync(std::move(event));
}

Task<> AnalyticsStorage::Finished(Task<bool> write) {
  co_await write;
}

void AnalyticsStorage::DropOldest() {
  // Goes by timestamp and not by position; among equal timestamps the first in the cache is
  // dropped. The cache must not be empty.
  const auto oldest = std::ranges::min_element(
      _cachedEvents, {}, [](const Entry& entry) { return entry.event.timestamp; });
  MMPLog::Log("The queue is full, and drops " + oldest->event.event_type, LogLevel::Warning);
  DeleteFilesAsync(*oldest);
  _cachedEvents.erase(oldest);
}

std::vector<AnalyticsEvent> AnalyticsStorage::GetEvents() const {
  std::vector<AnalyticsEvent> events;
  std::ranges::transform(_cachedEvents, std::back_inserter(events), &Entry::event);
  return events;
}

// Works by id, so events that were added after the caller's GetEvents stay queued, and an id that
// is not in the cache is ignored.
void AnalyticsStorage::RemoveEventsByIds(const std::set<std::string>& ids) {
  const size_t removed = std::erase_if(_cachedEvents, [&ids](const Entry& entry) {
    const bool isNamed = ids.contains(entry.event.internal_id);
    if (isNamed) {
      DeleteFilesAsync(entry);
    }
    return isNamed;
  });
  MMPLog::Log(fmt::format("Removed {} events", removed));
}

// Takes the entry by value because both callers erase theirs right away, while this may still be
// waiting for the write.
Task<> AnalyticsStorage::DeleteFilesAsync(Entry entry) {
  // A write that ended after the deletion would bring the event back at the next start.
  co_await entry.write;
  for (const std::filesystem::path& file : entry.files) {
    EventFolder::DeleteEventFileAsync(file);
  }
}

}  // namespace Kelvora::MMP
