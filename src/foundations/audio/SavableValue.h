#pragma once

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/storage/Preferences.h"
#include "foundations/audio/SettingRecord.h"

namespace CoreUtils::SoundManager::Audio {

/// A `bool` or a `float` that is kept in the preference store.
template <class T>
class SavableValue {
 public:
  /// A key that is missing or cannot be read is written afresh with the default.
  SavableValue(std::string prefsPath, T defaultValue) : _prefsPath(std::move(prefsPath)) {
    if (_prefsPath.empty()) {
      throw std::invalid_argument("empty prefsPath in savebleValue");
    }
    if (const auto stored = SettingRecord<T>::Decode(engine::Preferences::GetString(_prefsPath))) {
      _value = *stored;
    } else {
      SetValue(defaultValue);
    }
  }

  T Value() const { return _value; }

  void SetValue(T value) {
    _value = value;
    engine::Preferences::SetString(_prefsPath, SettingRecord<T>::Encode(value));
  }

 private:
  std::string _prefsPath;
  T _value{};
};

}  // namespace CoreUtils::SoundManager::Audio
