/*
 * Tells whether a text begins in a right-to-left script, and turns lines stored in display order
 * back into reading order. Lines are handled one by one and in place: those that hold a
 * right-to-left character go through FriBidi, and styles move along with their characters, so
 * lengths and line feeds keep their positions.
 */
#include "engine/text/layout/Direction.h"

#include <fribidi.h>

#include <algorithm>

#include "engine/text/layout/StyledText.h"

namespace engine {
namespace {

bool IsLetter(char32_t character) {
  return FRIBIDI_IS_LETTER(fribidi_get_bidi_type(character)) != 0;
}

bool IsRightToLeft(char32_t character) {
  return FRIBIDI_IS_RTL(fribidi_get_bidi_type(character)) != 0;
}

/// Reordering for display undoes itself, so the same rules lead back.
void Reorder(StyledText& text, size_t begin, size_t length) {
  const std::u32string displayed = text.characters.substr(begin, length);
  const auto count = static_cast<FriBidiStrIndex>(length);
  const std::vector<FriBidiChar> source(displayed.begin(), displayed.end());
  std::vector<FriBidiStrIndex> origins(length);
  std::vector<FriBidiLevel> levels(length);
  FriBidiParType direction = FRIBIDI_PAR_RTL;
  // `origins` receives, for each place in the result, the index it comes from; `levels` is indexed
  // by the source. With capitals as right-to-left letters, "12 CBA" becomes "ABC 12": the letters
  // turn round while the number keeps its digits in order. If FriBidi fails, the line stays as it
  // was.
  if (fribidi_log2vis(source.data(), count, &direction, nullptr, nullptr, origins.data(),
                      levels.data()) == 0) {
    return;
  }
  const std::vector<CharacterStyle> styles = text.styles;
  for (size_t i = 0; i < length; ++i) {
    const auto origin = static_cast<size_t>(origins[i]);
    FriBidiChar character = source[origin];
    // A bracket keeps its role when its run is turned round by taking the mirrored shape.
    if (FRIBIDI_LEVEL_IS_RTL(levels[origin]) != 0) {
      fribidi_get_mirror_char(character, &character);
    }
    text.characters[begin + i] = character;
    text.styles[begin + i] = styles[begin + origin];
  }
}

}  // namespace

bool StartsRightToLeft(std::u32string_view characters) {
  const auto* letter = std::ranges::find_if(characters, IsLetter);
  return letter != characters.end() && IsRightToLeft(*letter);
}

void RestoreReadingOrder(StyledText& text) {
  const std::u32string_view all = text.characters;
  for (size_t begin = 0; begin < all.size();) {
    // For the last line `find` gives `npos`, and `substr` cuts the excessive length down to what
    // is left.
    const std::u32string_view line = all.substr(begin, all.find(U'\n', begin) - begin);
    if (std::ranges::any_of(line, IsRightToLeft)) {
      Reorder(text, begin, line.size());
    }
    begin += line.size() + 1;
  }
}

}  // namespace engine
