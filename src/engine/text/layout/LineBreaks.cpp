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

Break FindBreak(const ShapedText& text, size_t begin, size_t end, float maxWidth) {
  std::optional<size_t> lastWord;
  float width = 0;
  for (size_t i = begin; i < end; ++i) {
    const ShapedCharacter& character = text.characters[i];
    width += character.advance;
    if (i == begin || !character.startsCluster || character.blank) {
      continue;
    }
    if (text.characters[i - 1].mayEndLine) {
      lastWord = i;
    }
    if (width > maxWidth + kTolerance) {
      return {.nextLine = lastWord.value_or(i), .splitsWord = !lastWord};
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

void BreakParagraph(const ShapedText& text, size_t index, float maxWidth,
                    std::vector<LineSpan>& lines) {
  const Paragraph& paragraph = text.paragraphs[index];
  size_t begin = paragraph.begin;
  bool wrapped = true;
  while (wrapped) {
    const Break next = FindBreak(text, begin, paragraph.end, maxWidth);
    wrapped = next.nextLine < paragraph.end;
    LineSpan line{.paragraph = index, .begin = begin, .end = next.nextLine};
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

std::vector<LineSpan> BreakLines(const ShapedText& text, float maxWidth) {
  std::vector<LineSpan> lines;
  for (size_t i = 0; i < text.paragraphs.size(); ++i) {
    BreakParagraph(text, i, maxWidth, lines);
  }
  return lines;
}

}  // namespace engine
