#pragma once

#include <string>
#include <string_view>

namespace engine {

/// For names, keys and codes: only ASCII letters change, the same way in every locale.
inline std::string LowerCase(std::string_view text) {
  std::string lower(text);
  for (char& letter : lower) {
    if (letter >= 'A' && letter <= 'Z') {
      letter = static_cast<char>(letter - 'A' + 'a');
    }
  }
  return lower;
}

}  // namespace engine
