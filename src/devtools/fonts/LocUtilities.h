#pragma once

#include <string>
#include <string_view>

namespace engine {
class TermTable;
}

namespace CoreUtils::FontsGeneration {

/// Finds out what a font must be able to draw.
class LocUtilities {
 public:
  /// The characters of the table's translations into that language, without their tags: each once,
  /// ordered by code, in UTF-8. Unless `caseSensitive`, every letter comes in both cases.
  static std::string GetCharacters(std::string_view languageCode, bool caseSensitive,
                                   const engine::TermTable& table);
};

}  // namespace CoreUtils::FontsGeneration
