#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <variant>

namespace engine {

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;

/// The preferences on disk: a file and a spare copy of it.
class PreferenceFile {
 public:
  explicit PreferenceFile(const std::filesystem::path& folder);

  /// Never fails: an unreadable file is logged and set aside, and the spare copy stands in.
  PreferenceValues Load() const;

  /// May run on any thread. Throws FileError.
  void Store(const PreferenceValues& values) const;

 private:
  std::filesystem::path _file;
  std::filesystem::path _spare;
};

}  // namespace engine
