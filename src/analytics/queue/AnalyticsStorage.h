#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "analytics/queue/EventEnricher.h"
#include "analytics/queue/EventFolder.h"

namespace Kelvora::MMP {

/// The events that have not reached the server yet.
class IAnalyticsStorage {
 public:
  virtual ~IAnalyticsStorage() = default;

  /// Stamps and keeps the event; finishes when its file is written, with false when it could not
  /// be, so that the event would not outlive the app.
  virtual Task<bool> AddEvent(AnalyticsEvent event, CancellationToken token) = 0;
  virtual std::vector<AnalyticsEvent> GetEvents() const = 0;

  /// Ids that the queue does not hold are ignored.
  virtual void RemoveEventsByIds(const std::set<std::string>& ids) = 0;
  virtual bool HasEvents() const = 0;
};

/// A queue in memory with a file behind each event, so that it outlives the app. It takes events
/// from its first moment; those of earlier launches join it a few frames later. Only the frame loop
/// touches it: the workers get nothing but paths and bytes.
class AnalyticsStorage : public Object, public IAnalyticsStorage {
 public:
  /// Beyond this many, each new event drops the oldest.
  static constexpr int kMaxEvents = 100;

  /// Older events are dropped at start-up.
  static constexpr int kMaxAgeSeconds = 7 * 24 * 60 * 60;

  explicit AnalyticsStorage(Ref<IEventEnricher> eventEnricher);

  Task<bool> AddEvent(AnalyticsEvent event, CancellationToken token) override;
  std::vector<AnalyticsEvent> GetEvents() const override;
  void RemoveEventsByIds(const std::set<std::string>& ids) override;
  bool HasEvents() const override { return GetEventCount() > 0; }
  virtual int GetEventCount() const { return static_cast<int>(_cachedEvents.size()); }

 private:
  struct Entry {
    AnalyticsEvent event;
    std::set<std::filesystem::path> files;
    Task<> write;  ///< The last one that was started.
  };

  /// The entry with the event's id, which is added when there is none.
  static Entry& EntryFor(const AnalyticsEvent& event, std::vector<Entry>& entries);
  static void CleanupExpiredEvents(std::vector<StoredEvent>& events);
  static Task<> DeleteFilesAsync(Entry entry);

  Task<> InitializeStorageAsync();
  void MergeIntoCache(const std::vector<StoredEvent>& events);
  Task<bool> SaveAfter(Task<> earlierWrite, AnalyticsEvent event);
  static Task<> Finished(Task<bool> write);
  void DropOldest();

  Ref<IEventEnricher> _eventEnricher;
  Ref<EventFolder> _folder = Make<EventFolder>();
  std::vector<Entry> _cachedEvents;

  /// The start-up may find the files of these, and must not bring back those that have gone since.
  std::set<std::string> _addedWhileStarting;
  bool _isStarting = true;
};

}  // namespace Kelvora::MMP
