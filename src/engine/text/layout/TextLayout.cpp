/*
 * Sets shaped text into a box: it settles the font size, breaks the lines for that size, and
 * produces quads, line bounds and link areas. Shaped lengths are in ems and are multiplied by the
 * font size here; the box and the results are in canvas units. `Arrange` stores the font size
 * before it adds lines from the top down, because `AddLine` and `AddGlyph` scale by it, and
 * `AddGlyph` takes the last line in the list as its own.
 */
#include "engine/text/layout/TextLayout.h"

#include <algorithm>
#include <limits>

#include "engine/text/fonts/Typeface.h"
#include "engine/text/layout/LineBreaks.h"
#include "engine/text/layout/ShapedText.h"

namespace engine {
namespace {

// In ems. All faces share them, so that a line sits alike in every language.
constexpr float kAscent = 0.99F;
constexpr float kLineHeight = 1.25F;
constexpr float kUnderlineTop = -0.13F;
constexpr float kUnderlineBottom = -0.2F;

// Each step halves the range: from 12 to 40 units, eight steps leave 28 / 256, about 0.11 units.
constexpr int kFittingSteps = 8;
/// In canvas units, for rounding.
constexpr float kFittingTolerance = 0.1F;

/// A word that shrinking this little keeps whole is better than one broken between syllables.
constexpr float kWholeWordsShrink = 0.8F;

std::vector<LineSpan> LinesOf(const ShapedText& text, const TextFormat& format, float width,
                              bool betweenSyllables = true) {
  // The test for a positive size also prevents a division by zero. Text that does not wrap gets a
  // practically endless width and breaks just at its line feeds.
  const bool wraps = format.wrap && format.fontSize > 0;
  return BreakLines(text, wraps ? width / format.fontSize : std::numeric_limits<float>::max(),
                    betweenSyllables);
}

Vec2 SizeOf(const std::vector<LineSpan>& lines, const TextFormat& format) {
  // Needs at least one line, which `BreakLines` yields even for an empty text.
  const float width = std::ranges::max(lines, {}, &LineSpan::width).width;
  // The first line counts in full, and line spacing scales the steps between lines. Three lines
  // with a spacing of 1.2 take 1.25 * (1 + 2 * 1.2) = 4.25 ems, or 170 units at size 40.
  const float height =
      kLineHeight * (1 + (static_cast<float>(lines.size() - 1) * format.lineSpacing));
  return Vec2(width, height) * format.fontSize;
}

bool Fits(const ShapedText& text, const TextFormat& format, Vec2 room, bool betweenSyllables) {
  const std::vector<LineSpan> lines = LinesOf(text, format, room.x, betweenSyllables);
  const Vec2 excess = SizeOf(lines, format) - room;
  // Width matters even after wrapping, as a single cluster can be wider than the room.
  return std::max(excess.x, excess.y) <= kFittingTolerance &&
         std::ranges::none_of(lines, &LineSpan::splitsWord);
}

/// The largest size between the two that fits, or the smaller.
float Search(const ShapedText& text, TextFormat format, Vec2 room, bool betweenSyllables,
             float fitting) {
  float tooLarge = format.fontSize;
  // A least size above the format's own must not enlarge the text.
  fitting = std::min(fitting, tooLarge);
  for (int step = 0; step < kFittingSteps; ++step) {
    // Between 12 and 40 the first try is 26; if that fits, the next is 33, otherwise 19.
    format.fontSize = (fitting + tooLarge) / 2;
    (Fits(text, format, room, betweenSyllables) ? fitting : tooLarge) = format.fontSize;
  }
  // If no try fitted, this is the lower bound as it was passed in, which is not tested here.
  return fitting;
}

float Fitted(const ShapedText& text, const TextFormat& format, Vec2 room) {
  if (!format.shrinkToFit || Fits(text, format, room, false)) {
    return format.fontSize;
  }
  // Whole words come first: at size 40 with a minimum of 12, they may cost a reduction down to 32.
  // If they do not fit even there, breaks between syllables are allowed, again starting from the
  // full size, and now the search may go down to the minimum.
  TextFormat smaller = format;
  smaller.fontSize = std::max(format.minFontSize, format.fontSize * kWholeWordsShrink);
  if (smaller.fontSize < format.fontSize && Fits(text, smaller, room, false)) {
    return Search(text, format, room, false, smaller.fontSize);
  }
  if (Fits(text, format, room, true)) {
    return format.fontSize;
  }
  return Search(text, format, room, true, format.minFontSize);
}

/// `box` is in ems from `pen`.
void AddQuad(TextLayout& layout, CharacterQuad quad, Vec2 pen, Rect box) {
  quad.vertices =
      CharacterQuad::CornersOf({pen + box.min * layout.fontSize, pen + box.max * layout.fontSize});
  layout.quads.push_back(quad);
}

void AddGlyph(TextLayout& layout, const ShapedGlyph& glyph, const CharacterStyle& style, Vec2 pen) {
  // Serves as a template for both quads, since `AddQuad` takes its own copy. The underline is
  // added while `face` is still null.
  CharacterQuad quad{.character = glyph.character, .line = layout.lines.size() - 1};
  if (style.underlined && glyph.advance > 0) {
    AddQuad(layout, quad, pen, Rect{{0, kUnderlineBottom}, {glyph.advance, kUnderlineTop}});
  }
  const Rect ink = glyph.face->InkBox(glyph.index);
  // Glyphs without ink, such as spaces, get no quad of their own, but still count for underlines
  // and links.
  if (!ink.IsEmpty()) {
    quad.face = glyph.face;
    quad.glyph = glyph.index;
    AddQuad(layout, quad, pen + glyph.offset * layout.fontSize, ink);
  }
  if (style.link) {
    // Link areas take the full height of the line rather than that of the ink, and there is one
    // for each glyph.
    const Rect line = layout.lines.back().bounds;
    const float right = pen.x + (glyph.advance * layout.fontSize);
    const Rect bounds{{pen.x, line.min.y}, {right, line.max.y}};
    layout.linkAreas.push_back({.link = *style.link, .bounds = bounds});
  }
}

void AddLine(TextLayout& layout, const ShapedText& text, const LineSpan& line, Vec2 topLeft) {
  const Vec2 size = Vec2(line.width, kLineHeight) * layout.fontSize;
  Vec2 pen(topLeft.x, topLeft.y - (kAscent * layout.fontSize));
  const Rect bounds = Rect::FromSize(topLeft - Vec2(0, size.y), size);
  const Paragraph& paragraph = text.paragraphs[line.paragraph];
  // Must come before the glyphs, which look up their line as the last one.
  layout.lines.push_back(
      {.baseline = pen.y, .rightToLeft = paragraph.rightToLeft, .bounds = bounds});
  // A line's glyphs keep the left-to-right order that they have in the whole paragraph.
  for (const ShapedGlyph& glyph : paragraph.glyphs) {
    // The pen moves just for this line's glyphs, so the line starts at its left edge wherever it
    // stands in the paragraph. Blanks trimmed at a wrap fall outside the range.
    if (glyph.character >= line.begin && glyph.character < line.end) {
      AddGlyph(layout, glyph, text.source.styles[glyph.character], pen);
      pen.x += glyph.advance * layout.fontSize;
    }
  }
}

}  // namespace

std::array<Vec2, 4> CharacterQuad::CornersOf(const Rect& rect) {
  return {rect.min, Vec2(rect.min.x, rect.max.y), rect.max, Vec2(rect.max.x, rect.min.y)};
}

TextLayout TextLayout::Arrange(const ShapedText& text, const TextFormat& format, Rect box) {
  const Vec2 room = box.Size();
  TextFormat fitted = format;
  fitted.fontSize = Fitted(text, format, room);
  // Syllable breaks are allowed here even if the size was found without them. Word breaks take
  // precedence, so a text that fits with whole words gets the same lines.
  const std::vector<LineSpan> lines = LinesOf(text, fitted, room.x);
  const Vec2 anchor = PointOf(format.alignment);

  TextLayout layout;
  layout.fontSize = fitted.fontSize;
  layout.characterCount = text.characters.size();
  // Shares out the spare height: with an `anchor.y` of 0.5, a room of 200 and lines of 100, the
  // top lies 50 below the box's upper edge. Lines that are too tall make the spare height negative
  // and stick out by the same shares.
  float top = box.max.y - ((1 - anchor.y) * (room.y - SizeOf(lines, fitted).y));
  for (const LineSpan& line : lines) {
    const float share = text.paragraphs[line.paragraph].rightToLeft ? 1 - anchor.x : anchor.x;
    const float left = box.min.x + (share * (room.x - (line.width * layout.fontSize)));
    AddLine(layout, text, line, {left, top});
    // The same step as in `SizeOf`; the two must agree for the alignment to come out right.
    top -= kLineHeight * format.lineSpacing * layout.fontSize;
  }
  return layout;
}

float TextLayout::FittedSize(const ShapedText& text, const TextFormat& format, Vec2 room) {
  return Fitted(text, format, room);
}

Vec2 TextLayout::Measure(const ShapedText& text, const TextFormat& format, float width) {
  // Uses the format's size as it stands, even if `shrinkToFit` is set.
  return SizeOf(LinesOf(text, format, width), format);
}

}  // namespace engine
