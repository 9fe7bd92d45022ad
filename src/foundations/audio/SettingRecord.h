#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace CoreUtils::SoundManager::Audio {

/// The stored form of a `bool` or a `float`: Base64 text of a one-value MS-NRBF record. Every
/// version of the app must be able to read it, so it never changes.
template <class T>
class SettingRecord {
 public:
  static std::string Encode(T value);

  /// Empty for any text that is not such a record of a `T`.
  static std::optional<T> Decode(std::string_view text);
};

}  // namespace CoreUtils::SoundManager::Audio
