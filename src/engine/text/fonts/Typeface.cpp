/*
 * Opens one font file with FreeType and turns its glyphs into ink boxes and coverage bitmaps. Both
 * start from `LoadOutline`, which leaves the glyph, thickened if need be, in the face's single
 * glyph slot, where the next load replaces it. `Rasterize` therefore copies it out, scales the
 * copy from the face's fixed size to the wanted pixels, widens it and renders it.
 */
#include "engine/text/fonts/Typeface.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kUnitsPerPixel = 64;
constexpr float kFixedOne = 65536;
/// In ems. More than this closes the gaps of dense ideographs.
constexpr float kThickening = 0.025F;

using GlyphHandle = std::unique_ptr<FT_GlyphRec, decltype(&FT_Done_Glyph)>;

/// Runs one of the calls that replace a glyph by another, and leave it alone when they fail.
template <typename Conversion>
bool Convert(GlyphHandle& glyph, Conversion conversion) {
  // The call destroys the old glyph when it succeeds, so the handle gives it up first, or it would
  // be freed twice. After a failure the same glyph goes back into the handle.
  FT_Glyph converted = glyph.release();
  const FT_Error error = conversion(&converted);
  glyph.reset(converted);
  return error == 0;
}

void Spread(GlyphHandle& glyph, float pixels) {
  FT_Stroker stroker = nullptr;
  if (FT_Stroker_New(glyph->library, &stroker) != 0) {
    return;
  }
  FT_Stroker_Set(stroker, std::lround(pixels * kUnitsPerPixel), FT_STROKER_LINECAP_ROUND,
                 FT_STROKER_LINEJOIN_ROUND, 0);
  // Takes the outer border only and destroys the original, which leaves a filled, larger shape and
  // not a ring.
  Convert(glyph, [&](FT_Glyph* shape) { return FT_Glyph_StrokeBorder(shape, stroker, 0, 1); });
  FT_Stroker_Done(stroker);
}

GlyphBitmap Render(GlyphHandle glyph) {
  const auto render = [](FT_Glyph* shape) {
    return FT_Glyph_To_Bitmap(shape, FT_RENDER_MODE_NORMAL, nullptr, 1);
  };
  if (!Convert(glyph, render)) {
    return {};
  }
  const auto& rendered = *reinterpret_cast<FT_BitmapGlyph>(glyph.get());
  GlyphBitmap bitmap;
  bitmap.width = static_cast<int>(rendered.bitmap.width);
  bitmap.height = static_cast<int>(rendered.bitmap.rows);
  bitmap.left = rendered.left;
  bitmap.top = rendered.top;
  for (std::ptrdiff_t y = 0; y < bitmap.height; ++y) {
    // Copied row by row, because `pitch` may be longer than the row and its padding must stay out
    // of the coverage.
    const unsigned char* row = rendered.bitmap.buffer + (y * rendered.bitmap.pitch);
    bitmap.coverage.insert(bitmap.coverage.end(), row, row + bitmap.width);
  }
  return bitmap;
}

Vec2 InEms(FT_Pos x, FT_Pos y) {
  return Vec2(static_cast<float>(x), static_cast<float>(y)) / Typeface::kUnitsPerEm;
}

}  // namespace

void Typeface::Closer::operator()(FT_LibraryRec_* library) const {
  FT_Done_FreeType(library);
}

void Typeface::Closer::operator()(FT_FaceRec_* face) const {
  FT_Done_Face(face);
}

std::unique_ptr<Typeface> Typeface::Open(const std::filesystem::path& file, bool bold) {
  auto typeface = std::make_unique<Typeface>();
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) {
    return nullptr;
  }
  // Stored at once, so that each early return below closes it. The face, declared after the
  // library, is closed before it.
  typeface->_library.reset(library);
  FT_Face face = nullptr;
  if (FT_New_Face(library, file.c_str(), 0, &face) != 0) {
    return nullptr;
  }
  typeface->_face.reset(face);
  // Without a given resolution a point is a pixel, so 16384 sixty-fourths make 256 pixels per em.
  if (!FT_IS_SCALABLE(face) || FT_Set_Char_Size(face, 0, std::lround(kUnitsPerEm), 0, 0) != 0) {
    return nullptr;
  }
  typeface->_thickened = bold && (face->style_flags & FT_STYLE_FLAG_BOLD) == 0;
  return typeface;
}

bool Typeface::Has(char32_t character) const {
  return FT_Get_Char_Index(_face.get(), character) != 0;
}

Rect Typeface::InkBox(unsigned glyph) {
  const auto [entry, isNew] = _inkBoxes.try_emplace(glyph);
  // A glyph that fails to load keeps its empty box and is not tried again.
  if (isNew && LoadOutline(glyph)) {
    FT_BBox box;
    FT_Outline_Get_CBox(&_face->glyph->outline, &box);
    entry->second = {InEms(box.xMin, box.yMin), InEms(box.xMax, box.yMax)};
  }
  return entry->second;
}

GlyphBitmap Typeface::Rasterize(unsigned glyph, int pixelsPerEm, float spread) {
  FT_Glyph copy = nullptr;
  if (!LoadOutline(glyph) || FT_Get_Glyph(_face->glyph, &copy) != 0) {
    return {};
  }
  GlyphHandle shape(copy, &FT_Done_Glyph);
  const auto size = static_cast<float>(pixelsPerEm);
  // A 16.16 factor from the fixed size to the wanted one: 64 pixels per em are a quarter of 256,
  // which gives 16384.
  const FT_Fixed scale = std::lround(size * kUnitsPerPixel / kUnitsPerEm * kFixedOne);
  const FT_Matrix toSize{.xx = scale, .xy = 0, .yx = 0, .yy = scale};
  FT_Glyph_Transform(shape.get(), &toSize, nullptr);
  if (spread > 0) {
    Spread(shape, spread * size);
  }
  return Render(std::move(shape));
}

bool Typeface::LoadOutline(unsigned glyph) {
  // Hinting would fit the outline to the pixel grid of the fixed size, though it is drawn at
  // others, and an embedded bitmap has no outline to widen.
  if (FT_Load_Glyph(_face.get(), glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
    return false;
  }
  if (_thickened) {
    const FT_Pos strength = std::lround(kThickening * kUnitsPerEm);
    FT_Outline_Embolden(&_face->glyph->outline, strength);
    // Emboldening grows the shape up and to the right; moving it back by half, 205 of 410 units,
    // spreads the growth evenly around the strokes.
    FT_Outline_Translate(&_face->glyph->outline, -strength / 2, -strength / 2);
  }
  return true;
}

}  // namespace engine
