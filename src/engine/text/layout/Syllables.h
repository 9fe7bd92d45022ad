#pragma once

#include <string_view>

namespace engine {

/// Whether a line that must wrap inside a word may end before `text[i]`: between two syllables of
/// Thai, Lao, Khmer or Burmese, which put no spaces between their words. As no dictionary tells
/// their words apart, it keeps together what belongs to one letter: a leading vowel with the
/// consonant after it, a consonant with the vowels and marks that follow it, and a consonant with
/// the killer that makes it the end of the syllable before; and no letter is left alone.
bool MayBreakBetweenSyllables(std::u32string_view text, size_t i);

}  // namespace engine
