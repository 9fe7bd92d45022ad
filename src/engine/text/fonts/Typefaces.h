#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/text/fonts/Typeface.h"

struct _FcConfig;  // NOLINT(bugprone-reserved-identifier): the library's own name

namespace engine {

/// Finds the system's font files and opens each when it is first needed. The families that the
/// app's languages need are at known places; only for anything else are all fonts searched.
class Typefaces {
 public:
  static constexpr std::string_view kDefaultFamily = "Comfortaa";

  /// The family, or the system's nearest one. Throws when the system has no font at all.
  Typeface& OfFamily(std::string_view family, bool bold);

  /// The first face that has the character, or null.
  Typeface* WithCharacter(char32_t character, bool bold);

 private:
  template <typename Key>
  using ByWeight = std::map<std::pair<Key, bool>, Typeface*>;

  Typeface* Open(const std::filesystem::path& file, bool bold);
  Typeface* Search(std::string_view family, char32_t character, bool bold);
  Typeface* FindFallback(char32_t character, bool bold);

  std::map<std::pair<std::string, bool>, std::unique_ptr<Typeface>> _byFile;
  ByWeight<std::string> _byFamily;
  ByWeight<char32_t> _byCharacter;
  std::shared_ptr<_FcConfig> _systemFonts;
};

}  // namespace engine
