#pragma once

#include <cstddef>
#include <vector>

namespace engine {

struct ShapedText;

/// The characters of one line.
struct LineSpan {
  size_t paragraph = 0;
  size_t begin = 0;
  /// After the last character, leaving out the blanks at which the line was wrapped.
  size_t end = 0;
  /// In ems.
  float width = 0;
  /// The line ends inside a word that no line could hold.
  bool splitsWord = false;
};

/// Fills each line with as many words as `maxWidth` (ems) holds, and at least one cluster. In
/// scripts without spaces a line that holds no whole word ends between syllables.
std::vector<LineSpan> BreakLines(const ShapedText& text, float maxWidth,
                                 bool betweenSyllables = true);

}  // namespace engine
