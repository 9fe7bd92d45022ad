#pragma once

#include <array>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vectors.h"
#include "engine/ui/layout/Alignment.h"

namespace engine {

class Typeface;
struct ShapedText;

/// How a text is set into its box. Sizes are canvas units to the em.
struct TextFormat {
  float fontSize = 40;
  /// Right-to-left lines exchange left and right.
  Align alignment = Align::Center;
  bool wrap = true;
  /// Goes as far down as `minFontSize` to keep every line inside the box and every word whole.
  bool shrinkToFit = false;
  float minFontSize = 12;
  /// A multiple of the usual distance between baselines.
  float lineSpacing = 1;
};

struct TextLine {
  float baseline = 0;
  bool rightToLeft = false;
  Rect bounds{};
};

/// One visible character, or the stretch of underline below one. Blanks have none.
struct CharacterQuad {
  static constexpr size_t kBottomLeft = 0;
  static constexpr size_t kTopLeft = 1;
  static constexpr size_t kTopRight = 2;
  static constexpr size_t kBottomRight = 3;

  /// In the order above.
  static std::array<Vec2, 4> CornersOf(const Rect& rect);

  /// Its index in the text without tags.
  size_t character = 0;
  size_t line = 0;
  std::array<Vec2, 4> vertices{};
  /// The text's own alpha is applied afterwards.
  std::array<Color, 4> colors{};
  /// Null for an underline.
  Typeface* face = nullptr;
  unsigned glyph = 0;
};

/// A part of the box that belongs to a link.
struct LinkArea {
  size_t link = 0;
  Rect bounds{};
};

/// A shaped text set into a box, in the box's own space with y upwards.
struct TextLayout {
  /// The quads are left without colours.
  static TextLayout Arrange(const ShapedText& text, const TextFormat& format, Rect box);

  /// The font size at which the lines fit `room`, which is the format's own unless it shrinks.
  static float FittedSize(const ShapedText& text, const TextFormat& format, Vec2 room);

  /// The size of the lines at the full font size, when they wrap at `width`.
  static Vec2 Measure(const ShapedText& text, const TextFormat& format, float width);

  /// After shrinking.
  float fontSize = 0;
  /// Blanks count, tags do not.
  size_t characterCount = 0;
  std::vector<TextLine> lines;
  std::vector<CharacterQuad> quads;
  std::vector<LinkArea> linkAreas;
};

}  // namespace engine
