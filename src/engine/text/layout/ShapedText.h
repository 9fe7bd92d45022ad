#pragma once

#include <functional>
#include <vector>

#include "engine/core/Vectors.h"
#include "engine/text/layout/StyledText.h"

namespace engine {

class Typeface;

/// One glyph as the shaper chose and spaced it. Lengths are ems.
struct ShapedGlyph {
  Typeface* face = nullptr;
  unsigned index = 0;
  /// The first of the characters that it shows.
  size_t character = 0;
  float advance = 0;
  Vec2 offset{};
};

/// What line breaking needs to know of a character.
struct ShapedCharacter {
  /// In ems. Characters that are shaped as one give all their width to the first.
  float advance = 0;
  bool startsCluster = false;
  bool mayEndLine = false;
  /// Ends a syllable of a script that writes no spaces between words: a line that holds no whole
  /// word may end here.
  bool mayEndSyllable = false;
  bool blank = false;
};

/// The characters between two line feeds.
struct Paragraph {
  size_t begin = 0;
  size_t end = 0;
  bool rightToLeft = false;
  /// From left to right, as if on one endless line.
  std::vector<ShapedGlyph> glyphs;
};

/// A text turned into glyphs. It holds for every size and width, so fitting never shapes again.
struct ShapedText {
  /// Gives the face for a character, knowing the face of the one before it (or null).
  using FaceChooser = std::function<Typeface&(char32_t, const CharacterStyle&, Typeface* previous)>;

  /// Far more than any page holds. The rest is dropped, so that no reply from a server can stall
  /// the frame.
  static constexpr size_t kMostCharacters = 50000;

  static ShapedText Shape(StyledText source, const FaceChooser& chooseFace);

  StyledText source;
  std::vector<ShapedCharacter> characters;
  std::vector<Paragraph> paragraphs;
};

}  // namespace engine
