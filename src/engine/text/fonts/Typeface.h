#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Vectors.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace engine {

/// How much of each pixel a glyph covers, row by row from the top.
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  /// From the pen to the top left corner, in pixels with y upwards.
  int left = 0;
  int top = 0;
  std::vector<std::uint8_t> coverage;
};

/// One opened font file: which characters it has, and the shapes of its glyphs.
class Typeface {
 public:
  /// The face is kept at one size, at which an em is this many of the shaper's units.
  static constexpr float kUnitsPerEm = 256 * 64;

  /// Null when the file is missing or is no outline font. A face that has no bold cut is
  /// thickened when `bold` is asked for.
  static std::unique_ptr<Typeface> Open(const std::filesystem::path& file, bool bold);

  bool Has(char32_t character) const;

  /// Such a face is as heavy as it can be without its strokes running together.
  bool IsThickened() const { return _thickened; }

  /// The box around what the glyph paints, in ems from the pen; empty for a blank.
  Rect InkBox(unsigned glyph);

  /// `spread` widens the shape on every side, in ems, which is how outlines are made.
  GlyphBitmap Rasterize(unsigned glyph, int pixelsPerEm, float spread);

  FT_FaceRec_* Face() const { return _face.get(); }

 private:
  struct Closer {
    void operator()(FT_LibraryRec_* library) const;
    void operator()(FT_FaceRec_* face) const;
  };

  bool LoadOutline(unsigned glyph);

  std::unique_ptr<FT_LibraryRec_, Closer> _library;
  std::unique_ptr<FT_FaceRec_, Closer> _face;
  bool _thickened = false;
  std::unordered_map<unsigned, Rect> _inkBoxes;
};

}  // namespace engine
