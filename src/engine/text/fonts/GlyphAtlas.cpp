/*
 * Packs glyph pictures into texture pages and finds them again by face, glyph, size and spread. A
 * picture that is not yet known is rasterized, given a margin, placed in the current row of the
 * current page and remembered with its texture coordinates and its box in ems.
 */
#include "engine/text/fonts/GlyphAtlas.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/Texture.h"
#include "engine/text/fonts/Typeface.h"

namespace engine {
namespace {

constexpr int kPageSide = 512;
/// After this many the atlas starts afresh; what is still on show is simply made again.
constexpr int kMostPages = 12;
/// Clear pixels around each glyph, so that filtering neither cuts it nor reaches a neighbour.
constexpr int kMargin = 2;

constexpr float kSmallestSize = 8;
constexpr float kLargestSize = 300;
constexpr float kSizesPerDoubling = 4;

Bitmap WithMargin(const GlyphBitmap& glyph) {
  // Only alpha carries the shape. The clear pixels are white too, so that filtering at an edge
  // mixes in no other colour.
  constexpr Pixel kClearWhite{255, 255, 255, 0};
  Bitmap bitmap(glyph.width + (2 * kMargin), glyph.height + (2 * kMargin), kClearWhite);
  auto coverage = glyph.coverage.begin();
  for (int y = 0; y < glyph.height; ++y) {
    for (Pixel& pixel : bitmap.Row(y + kMargin).subspan(kMargin, glyph.width)) {
      pixel.a = *coverage++;
    }
  }
  return bitmap;
}

}  // namespace

int GlyphAtlas::SizeFor(float shownPixelsPerEm) {
  const float wanted = std::min(kLargestSize, std::max(kSmallestSize, shownPixelsPerEm));
  // Rounds up to a quarter of a doubling: 39 to 45 pixels all land on step 22, which gives 46.
  const float step = std::ceil(std::log2(wanted) * kSizesPerDoubling);
  return static_cast<int>(std::ceil(std::exp2(step / kSizesPerDoubling)));
}

GlyphAtlas::Picture GlyphAtlas::PictureOf(const Key& key) {
  if (const auto found = _pictures.find(key); found != _pictures.end()) {
    return found->second;
  }
  Picture picture =
      Store(key.face->Rasterize(key.glyph, key.pixelsPerEm, key.spread), key.pixelsPerEm);
  // Added only after `Store`, which may empty the map when it starts a page.
  _pictures.emplace(key, picture);
  return picture;
}

GlyphAtlas::Picture GlyphAtlas::Store(const GlyphBitmap& glyph, int pixelsPerEm) {
  const Bitmap bitmap = WithMargin(glyph);
  const Vec2i size(bitmap.Width(), bitmap.Height());
  const Vec2i place = Reserve(size);
  _page->Update(bitmap, place.x, place.y);

  // Rows count down from the top, texture coordinates up from the bottom: on a page of 512, a
  // picture 20 high at row 30 has its lower edge at 462.
  const Vec2 onPage(place.x, _page->Height() - place.y - size.y);
  const Vec2 fromPen(glyph.left - kMargin, glyph.top + kMargin - size.y);
  const auto em = static_cast<float>(pixelsPerEm);
  return {.texture = _page,
          .uv = Rect::FromSize(onPage / _page->Size(), Vec2(size) / _page->Size()),
          .box = Rect::FromSize(fromPen / em, Vec2(size) / em)};
}

Vec2i GlyphAtlas::Reserve(Vec2i size) {
  if (_page && _cursor.x + size.x > _page->Width()) {
    _cursor = {0, _cursor.y + _rowHeight};
    _rowHeight = 0;
  }
  // A page is left for good once a picture does not fit below its rows. One larger than the usual
  // side gets a page of its own size.
  if (!_page || size.x > _page->Width() || _cursor.y + size.y > _page->Height()) {
    StartPage(size);
  }
  const Vec2i place = _cursor;
  _cursor.x += size.x;
  _rowHeight = std::max(_rowHeight, size.y);
  return place;
}

void GlyphAtlas::StartPage(Vec2i leastSize) {
  if (++_pageCount > kMostPages) {
    _pictures.clear();
    _pageCount = 1;
  }
  const Vec2i size = glm::max(leastSize, Vec2i(kPageSide));
  _page = Make<Texture>(Bitmap(size.x, size.y));
  _cursor = {0, 0};
  _rowHeight = 0;
}

}  // namespace engine
