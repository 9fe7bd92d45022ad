#include "engine/storage/PreferenceStore.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "engine/core/App.h"
#include "engine/storage/AppFolders.h"

namespace engine {
namespace {

/// Gathers a burst of changes into one write, and leaves half a second for writing it.
constexpr double kSaveDelay = 0.5;
constexpr double kRetryDelay = 5;

}  // namespace

PreferenceStore::PreferenceStore() : _file(AppFolders::PreferenceFiles()), _values(_file.Load()) {
  App::At(Phase::EndOfFrame).Subscribe(this, &PreferenceStore::Tick);
  App::Current().Quitting.Subscribe(this, &PreferenceStore::SaveNow);
  App::Current().PauseChanged.Subscribe(this, [this](bool paused) {
    if (paused) {
      SaveNow();
    }
  });
}

PreferenceStore::~PreferenceStore() {
  Guarded([this] { SaveNow(); });
}

const PreferenceValue* PreferenceStore::Find(std::string_view key) const {
  const auto entry = _values.find(key);
  return entry != _values.end() ? &entry->second : nullptr;
}

void PreferenceStore::Set(std::string_view key, PreferenceValue value) {
  if (const PreferenceValue* old = Find(key); old == nullptr || *old != value) {
    _values[std::string(key)] = std::move(value);
    NoteChange();
  }
}

void PreferenceStore::Delete(std::string_view key) {
  if (_values.erase(std::string(key)) > 0) {
    NoteChange();
  }
}

void PreferenceStore::DeleteAll() {
  _values.clear();
  NoteChange();
}

void PreferenceStore::SaveSoon() {
  if (_saveDue) {
    ScheduleSave(0);
    Tick();
  }
}

void PreferenceStore::SaveNow() {
  FinishWrite();
  if (_saveDue) {
    StartWrite(std::launch::deferred);
    FinishWrite();
  }
}

void PreferenceStore::NoteChange() {
  ScheduleSave(kSaveDelay);
  // In the background no frame may come to do it.
  if (App::Current().IsPaused()) {
    SaveNow();
  }
}

void PreferenceStore::ScheduleSave(double secondsFromNow) {
  const double due = Time::Real() + secondsFromNow;
  _saveDue = std::min(_saveDue.value_or(due), due);
}

void PreferenceStore::Tick() {
  if (_write.valid() && _write.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) {
    return;
  }
  FinishWrite();
  if (!_saveDue || Time::Real() < *_saveDue) {
    return;
  }
  if (App::Current().Options().lockstep) {
    SaveNow();
  } else {
    StartWrite(std::launch::async);
  }
}

void PreferenceStore::StartWrite(std::launch policy) {
  _saveDue.reset();
  _write = std::async(policy, [file = _file, values = _values] { file.Store(values); });
}

void PreferenceStore::FinishWrite() {
  if (!_write.valid()) {
    return;
  }
  try {
    _write.get();
    _failing = false;
  } catch (const std::exception& error) {
    ScheduleSave(kRetryDelay);
    if (!std::exchange(_failing, true)) {
      Log::Error("[Preferences] Not saved: {}", error.what());
    }
  }
}

}  // namespace engine
