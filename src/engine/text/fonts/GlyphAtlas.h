#pragma once

#include <compare>
#include <map>

#include "engine/core/Ref.h"
#include "engine/core/Vectors.h"

namespace engine {

class Texture;
class Typeface;
struct GlyphBitmap;

/// White pictures of glyphs on shared textures, each made when it is first drawn at a size.
class GlyphAtlas {
 public:
  struct Key {
    Typeface* face = nullptr;
    unsigned glyph = 0;
    int pixelsPerEm = 0;
    /// In ems; more than zero for an outline.
    float spread = 0;

    auto operator<=>(const Key&) const = default;
  };

  struct Picture {
    Ref<Texture> texture;
    Rect uv;
    /// What it covers, in ems from the pen.
    Rect box;
  };

  /// The size to ask for when an em shows as that many pixels. There are few such sizes, so that
  /// a text which grows or shrinks does not need new pictures in every frame.
  static int SizeFor(float shownPixelsPerEm);

  Picture PictureOf(const Key& key);

 private:
  Picture Store(const GlyphBitmap& glyph, int pixelsPerEm);
  Vec2i Reserve(Vec2i size);
  void StartPage(Vec2i leastSize);

  std::map<Key, Picture> _pictures;
  Ref<Texture> _page;
  int _pageCount = 0;
  /// The page is filled in rows from its top left.
  Vec2i _cursor;
  int _rowHeight = 0;
};

}  // namespace engine
