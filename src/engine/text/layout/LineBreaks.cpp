/*
 * Wraps shaped paragraphs greedily into lines, measured in ems. For one line after another, a scan
 * adds up advances and remembers the latest places where the line might end. The first cluster
 * that overflows sends it back to such a place, and the next line starts there.
 */
#include "engine/text/layout/LineBreaks.h"

#include <optional>

#include "engine/text/layout/ShapedText.h"

namespace engine {
namespace {

/// In ems. A text given exactly its preferred width must not wrap because of rounding.
constexpr float kTolerance = 0.005F;

struct Break {
  size_t nextLine = 0;
  bool splitsWord = false;
};

/// The places where the line so far might end.
struct Candidates {
  std::optional<size_t> word;
  std::optional<size_t> syllable;

  /// For a line that is too long at `i`.
  Break Choose(size_t i) const {
    // A word break wins even when a syllable break lies further along the line.
    if (word) {
      return {.nextLine = *word};
    }
    if (syllable) {
      return {.nextLine = *syllable};
    }
    return {.nextLine = i, .splitsWord = true};
  }
};

Break FindBreak(const ShapedText& text, size_t begin, size_t end, float maxWidth,
                bool betweenSyllables) {
  Candidates candidates;
  float width = 0;
  for (size_t i = begin; i < end; ++i) {
    const ShapedCharacter& character = text.characters[i];
    width += character.advance;
    // Skipping the first character guarantees progress: a cluster wider than the line still gets
    // placed. Blanks may overhang, since they are trimmed when the line wraps.
    if (i == begin || !character.startsCluster || character.blank) {
      continue;
    }
    const ShapedCharacter& previous = text.characters[i - 1];
    if (previous.mayEndLine) {
      candidates.word = i;
    } else if (previous.mayEndSyllable && betweenSyllables) {
      candidates.syllable = i;
    }
    // Tested after the candidates are updated, so a break right before the overflowing cluster
    // counts. With advances of 1 and a limit of 2.5, "ab cd" overflows at `c`, index 3, which is
    // also the word break; trimming the blank then leaves the characters 0 and 1.
    if (width > maxWidth + kTolerance) {
      return candidates.Choose(i);
    }
  }
  return {.nextLine = end};
}

float WidthOf(const ShapedText& text, const LineSpan& line) {
  float width = 0;
  for (size_t i = line.begin; i < line.end; ++i) {
    width += text.characters[i].advance;
  }
  return width;
}

void BreakParagraph(const ShapedText& text, size_t index, float maxWidth, bool betweenSyllables,
                    std::vector<LineSpan>& lines) {
  const Paragraph& paragraph = text.paragraphs[index];
  size_t begin = paragraph.begin;
  // Makes the loop run at least once, so that an empty paragraph still yields a line of no width.
  bool wrapped = true;
  while (wrapped) {
    const Break next = FindBreak(text, begin, paragraph.end, maxWidth, betweenSyllables);
    wrapped = next.nextLine < paragraph.end;
    LineSpan line{.paragraph = index, .begin = begin, .end = next.nextLine};
    // The last line of a paragraph keeps its trailing blanks, and they count in its width.
    while (wrapped && line.end > begin && text.characters[line.end - 1].blank) {
      --line.end;
    }
    line.width = WidthOf(text, line);
    line.splitsWord = next.splitsWord;
    lines.push_back(line);
    begin = next.nextLine;
  }
}

}  // namespace

std::vector<LineSpan> BreakLines(const ShapedText& text, float maxWidth, bool betweenSyllables) {
  std::vector<LineSpan> lines;
  for (size_t i = 0; i < text.paragraphs.size(); ++i) {
    BreakParagraph(text, i, maxWidth, betweenSyllables, lines);
  }
  return lines;
}

}  // namespace engine
