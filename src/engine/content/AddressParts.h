#pragma once

#include <string_view>

namespace engine {

/// The parts of a content address such as "chunks/loop?world=forest&size=2" or "run/coins#gold".
struct AddressParts {
  explicit AddressParts(std::string_view address);

  /// What comes before the '?': the file, and the part of it after a '#'.
  std::string_view path;
  /// What comes after the '?', or nothing.
  std::string_view arguments;

  /// The last step of the path, after its last '/' or '#': "loop", "gold".
  [[nodiscard]] std::string_view Name() const;
};

}  // namespace engine
