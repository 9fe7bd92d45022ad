#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "analytics/queue/AnalyticsEvent.h"

namespace Kelvora::MMP {

/// An event with the file that it was read from.
struct StoredEvent {
  AnalyticsEvent event;
  std::filesystem::path file;
};

/// The queue's events on disk, one to a file. No failure leaves it but to `MMPLog`.
class EventFolder : public Object {
 public:
  /// Creates the folder when it is missing.
  EventFolder();

  std::filesystem::path FileOf(const std::string& id) const;

  /// False when the file could not be written.
  Task<bool> SaveEventToDiskAsync(AnalyticsEvent event) const;

  /// Skips, and leaves in place, the files that are no events.
  Task<std::vector<StoredEvent>> LoadEventsFromDiskAsync() const;

  /// Moves the events that older versions kept in the preferences into files. Those that cannot be
  /// written stay in the preferences for the next start.
  Task<> MigrateFromPrefsAsync() const;

  static Task<> DeleteEventFileAsync(std::filesystem::path file);

 private:
  /// Gives those that were not written.
  Task<Json> SaveAllAsync(std::vector<AnalyticsEvent> events) const;

  std::filesystem::path _storagePath;
};

}  // namespace Kelvora::MMP
