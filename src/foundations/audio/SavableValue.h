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
  SavableValue(std::string path, T defaultValue) : prefsPath(std::move(path)) {
    if (prefsPath.empty()) {
      throw std::invalid_argument("empty prefsPath in savebleValue");
    }
    if (const auto stored = SettingRecord<T>::Decode(engine::Preferences::GetString(prefsPath))) {
      value = *stored;
    } else {
      SetValue(defaultValue);
    }
  }

  T Value() const { return value; }

  void SetValue(T newValue) {
    value = newValue;
    engine::Preferences::SetString(prefsPath, SettingRecord<T>::Encode(value));
  }

 private:
  std::string prefsPath;
  T value{};
};

}  // namespace CoreUtils::SoundManager::Audio
