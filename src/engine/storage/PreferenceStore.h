#pragma once

#include <future>
#include <optional>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/storage/PreferenceFile.h"

namespace engine {

/// The app's preferences in memory, and the schedule on which they go to disk.
class PreferenceStore : public Object {
 public:
  PreferenceStore();
  ~PreferenceStore() override;

  /// Null when the key is absent.
  const PreferenceValue* Find(std::string_view key) const;
  void Set(std::string_view key, PreferenceValue value);
  void Delete(std::string_view key);
  void DeleteAll();

  /// Starts the write now, or as soon as the one under way has ended.
  void SaveSoon();

  /// Blocks until all changes are on disk.
  void SaveNow();

 private:
  void NoteChange();
  void ScheduleSave(double secondsFromNow);
  void Tick();
  void StartWrite(std::launch policy);
  void FinishWrite();

  PreferenceFile _file;
  PreferenceValues _values;
  /// The real time by which a write must start; empty when nothing is unsaved.
  std::optional<double> _saveDue;
  std::future<void> _write;
  bool _failing = false;
};

}  // namespace engine
