/*
 * Turns styled characters into glyphs measured in ems and notes for each character what line
 * breaking needs. The text is first cut to length and cleared of control characters, then break
 * places are marked over the whole of it, then each paragraph is shaped, and its glyph advances
 * are added to the characters they show. Character indices in the result count from the start of
 * the text, while the shaper and the list of faces count from the start of the paragraph.
 */
#include "engine/text/layout/ShapedText.h"

#include <freetype/freetype.h>
#include <linebreak.h>
extern "C" {
#include <raqm.h>
}

#include <algorithm>
#include <array>
#include <memory>
#include <mutex>
#include <span>
#include <stdexcept>
#include <utility>

#include "engine/text/fonts/Typeface.h"
#include "engine/text/layout/Direction.h"
#include "engine/text/layout/Syllables.h"

namespace engine {
namespace {

constexpr std::u32string_view kBlanks = U" \u200B\u3000";

/// Fonts have no glyphs for control characters, and would show a box for each.
void BlankOutControls(std::u32string& characters) {
  // Tabs and carriage returns become spaces, but line feeds must survive because paragraphs are
  // split at them. Replacing one for one keeps the styles aligned with the characters.
  const auto isControl = [](char32_t character) { return character < U' ' && character != U'\n'; };
  std::ranges::replace_if(characters, isControl, U' ');
}

bool IsHangul(char32_t character) {
  constexpr std::array<std::pair<char32_t, char32_t>, 3> kRanges{
      {{U'\u1100', U'\u11FF'}, {U'\u3130', U'\u318F'}, {U'\uAC00', U'\uD7A3'}}};
  return std::ranges::any_of(kRanges, [&](const auto& range) {
    return character >= range.first && character <= range.second;
  });
}

/// Korean is written with spaces between its words, and reads best when it wraps only there, not
/// between the syllables of a word as the general rules allow.
bool JoinsSyllables(const std::u32string& text, size_t i) {
  return i + 1 < text.size() && IsHangul(text[i]) && IsHangul(text[i + 1]);
}

std::vector<ShapedCharacter> FindBreaks(const std::u32string& text) {
  static std::once_flag prepared;
  // The line breaking library prepares its tables here, once per process, whichever thread gets
  // here first.
  std::call_once(prepared, init_linebreak);
  std::vector<ShapedCharacter> characters(text.size());
  if (text.empty()) {
    return characters;
  }
  const std::vector<utf32_t> codes(text.begin(), text.end());
  std::vector<char> breaks(text.size());
  set_linebreaks_utf32(codes.data(), codes.size(), nullptr, breaks.data());
  for (size_t i = 0; i < text.size(); ++i) {
    // `breaks[i]` speaks of the place after character `i`, whereas the syllable test asks about
    // the place before a character, hence its `i + 1`. Mandatory breaks are not marked, since
    // paragraphs already end at line feeds.
    characters[i].mayEndLine = breaks[i] == LINEBREAK_ALLOWBREAK && !JoinsSyllables(text, i);
    characters[i].mayEndSyllable = MayBreakBetweenSyllables(text, i + 1);
    characters[i].blank = kBlanks.find(text[i]) != std::u32string_view::npos;
  }
  return characters;
}

std::vector<Typeface*> ChooseFaces(const StyledText& text, const Paragraph& paragraph,
                                   const ShapedText::FaceChooser& chooseFace) {
  std::vector<Typeface*> faces;
  for (size_t i = paragraph.begin; i < paragraph.end; ++i) {
    // When the weight changes, the chooser gets no previous face to carry on with. The test for an
    // empty list comes first, so that the style before the paragraph is not consulted.
    const bool continues = !faces.empty() && text.styles[i].bold == text.styles[i - 1].bold;
    Typeface* previous = continues ? faces.back() : nullptr;
    faces.push_back(&chooseFace(text.characters[i], text.styles[i], previous));
  }
  return faces;
}

float InEms(int units) {
  return static_cast<float>(units) / Typeface::kUnitsPerEm;
}

// Expects `characters` to be exactly the paragraph's own, not empty, with one entry in `faces` for
// each.
std::vector<ShapedGlyph> ShapeGlyphs(std::u32string_view characters, const Paragraph& paragraph,
                                     const std::vector<Typeface*>& faces) {
  const std::unique_ptr<raqm_t, decltype(&raqm_destroy)> shaper(raqm_create(), &raqm_destroy);
  const std::vector<std::uint32_t> codes(characters.begin(), characters.end());
  raqm_set_text(shaper.get(), codes.data(), codes.size());
  raqm_set_par_direction(shaper.get(),
                         paragraph.rightToLeft ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR);
  // Unhinted advances grow in proportion to the font size, which is what allows them to be kept in
  // ems.
  raqm_set_freetype_load_flags(shaper.get(), FT_LOAD_NO_HINTING);
  for (size_t i = 0; i < faces.size(); ++i) {
    raqm_set_freetype_face_range(shaper.get(), faces[i]->Face(), i, 1);
  }
  if (!raqm_layout(shaper.get())) {
    throw std::runtime_error("A text could not be shaped");
  }
  size_t count = 0;
  // This array belongs to the shaper and is freed with it, so the glyphs are copied out.
  const raqm_glyph_t* first = raqm_get_glyphs(shaper.get(), &count);
  std::vector<ShapedGlyph> glyphs;
  for (const raqm_glyph_t& glyph : std::span(first, count)) {
    // A mark may come from another face than the letter that starts its cluster.
    Typeface* face = *std::ranges::find(faces, glyph.ftface, &Typeface::Face);
    glyphs.push_back({.face = face,
                      .index = glyph.index,
                      .character = paragraph.begin + glyph.cluster,
                      .advance = InEms(glyph.x_advance),
                      .offset = {InEms(glyph.x_offset), InEms(glyph.y_offset)}});
  }
  return glyphs;
}

Paragraph ShapeParagraph(const StyledText& text, size_t begin,
                         const ShapedText::FaceChooser& chooseFace) {
  const std::u32string_view rest = std::u32string_view(text.characters).substr(begin);
  // Without another line feed `find` gives `npos`, and the paragraph takes the rest of the text.
  const std::u32string_view characters = rest.substr(0, rest.find(U'\n'));
  Paragraph paragraph;
  paragraph.begin = begin;
  paragraph.end = begin + characters.size();
  paragraph.rightToLeft = StartsRightToLeft(characters);
  if (!characters.empty()) {
    paragraph.glyphs = ShapeGlyphs(characters, paragraph, ChooseFaces(text, paragraph, chooseFace));
  }
  return paragraph;
}

}  // namespace

ShapedText ShapedText::Shape(StyledText source, const FaceChooser& chooseFace) {
  // `styles` is not cut along, so it may be longer than `characters` from here on.
  source.characters.resize(std::min(source.characters.size(), kMostCharacters));
  BlankOutControls(source.characters);
  ShapedText text;
  text.characters = FindBreaks(source.characters);
  // The `<=` gives an empty text one empty paragraph, and a final line feed an empty one after it:
  // "a\n" yields the paragraphs 0 to 1 and 2 to 2.
  for (size_t begin = 0; begin <= source.characters.size();) {
    const Paragraph& paragraph =
        text.paragraphs.emplace_back(ShapeParagraph(source, begin, chooseFace));
    for (const ShapedGlyph& glyph : paragraph.glyphs) {
      // Several glyphs may show one cluster, so their advances add up on its first character. The
      // other characters of the cluster keep an advance of zero and do not start one, so no line
      // breaks before them.
      text.characters[glyph.character].advance += glyph.advance;
      text.characters[glyph.character].startsCluster = true;
    }
    begin = paragraph.end + 1;
  }
  // Moved last, because the loop above still reads it.
  text.source = std::move(source);
  return text;
}

}  // namespace engine
