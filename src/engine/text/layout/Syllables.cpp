#include "engine/text/layout/Syllables.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

namespace engine {
namespace {

using Range = std::pair<char32_t, char32_t>;

template <size_t N>
bool IsIn(const std::array<Range, N>& ranges, char32_t character) {
  return std::ranges::any_of(ranges, [&](const Range& range) {
    return character >= range.first && character <= range.second;
  });
}

/// Thai, Lao, Myanmar, Khmer and their extensions.
constexpr std::array<Range, 5> kSpacelessScripts{{{U'\u0E00', U'\u0EFF'},
                                                  {U'\u1000', U'\u109F'},
                                                  {U'\u1780', U'\u17FF'},
                                                  {U'\uA9E0', U'\uA9FF'},
                                                  {U'\uAA60', U'\uAA7F'}}};

/// Vowels, marks and signs that follow their consonant, and the punctuation that ends a phrase.
constexpr std::array<Range, 20> kFollowers{{
    // Thai: paiyannoi, the vowels and marks; lakkhangyao, maiyamok and the tone marks; the ends.
    {U'\u0E2F', U'\u0E3A'},
    {U'\u0E45', U'\u0E4E'},
    {U'\u0E5A', U'\u0E5B'},
    // Lao, alike.
    {U'\u0EAF', U'\u0EBC'},
    {U'\u0EC6', U'\u0EC6'},
    {U'\u0EC8', U'\u0ECE'},
    // Myanmar and its extensions: dependent vowels, medials, asat, virama, tones; section marks.
    {U'\u102B', U'\u103E'},
    {U'\u104A', U'\u104B'},
    {U'\u1056', U'\u1059'},
    {U'\u105E', U'\u1060'},
    {U'\u1062', U'\u1064'},
    {U'\u1067', U'\u106D'},
    {U'\u1071', U'\u1074'},
    {U'\u1082', U'\u108D'},
    {U'\u108F', U'\u108F'},
    {U'\u109A', U'\u109D'},
    {U'\uA9E5', U'\uA9E5'},
    {U'\uAA7B', U'\uAA7D'},
    // Khmer: inherent and dependent vowels, signs, coeng; khan and bariyoosan.
    {U'\u17B4', U'\u17D6'},
    {U'\u17DD', U'\u17DD'},
}};

/// Vowels written before the consonant they follow in speech, and the joiners of stacked letters.
constexpr std::array<Range, 4> kLeaders{{{U'\u0E40', U'\u0E44'},
                                         {U'\u0EC0', U'\u0EC4'},
                                         {U'\u17D2', U'\u17D2'},
                                         {U'\u1039', U'\u1039'}}};

/// Written after a consonant, they make it the final of the syllable before.
constexpr std::array<Range, 5> kKillers{{{U'\u0E4C', U'\u0E4C'},
                                         {U'\u0ECC', U'\u0ECC'},
                                         {U'\u103A', U'\u103A'},
                                         {U'\u17CB', U'\u17CD'},
                                         {U'\u17D0', U'\u17D0'}}};

/// Numbers stay whole.
constexpr std::array<Range, 4> kDigits{{{U'\u0E50', U'\u0E59'},
                                        {U'\u0ED0', U'\u0ED9'},
                                        {U'\u1040', U'\u1049'},
                                        {U'\u17E0', U'\u17E9'}}};

bool IsLetter(char32_t character) {
  return IsIn(kSpacelessScripts, character) && !IsIn(kFollowers, character);
}

/// Whether at least two letters of the script stand between `i` and the end of its run, forwards
/// or backwards, so that no letter is left alone on a line.
bool TwoLettersOn(std::u32string_view text, size_t i, int step) {
  int letters = 0;
  for (auto at = static_cast<std::ptrdiff_t>(i);
       letters < 2 && at >= 0 && at < std::ssize(text) && IsIn(kSpacelessScripts, text[at]);
       at += step) {
    letters += IsLetter(text[at]) ? 1 : 0;
  }
  return letters >= 2;
}

}  // namespace

bool MayBreakBetweenSyllables(std::u32string_view text, size_t i) {
  if (i == 0 || i >= text.size()) {
    return false;
  }
  const char32_t before = text[i - 1];
  const char32_t after = text[i];
  const bool killed = i + 1 < text.size() && IsIn(kKillers, text[i + 1]);
  return IsIn(kSpacelessScripts, before) && IsIn(kSpacelessScripts, after) &&
         !IsIn(kFollowers, after) && !IsIn(kLeaders, before) && !killed &&
         !(IsIn(kDigits, before) && IsIn(kDigits, after)) && TwoLettersOn(text, i - 1, -1) &&
         TwoLettersOn(text, i, 1);
}

}  // namespace engine
