#pragma once

#include <memory>
#include <string>

#include "engine/content/Asset.h"
#include "engine/core/Ref.h"
#include "engine/core/Vectors.h"
#include "engine/graphics/Bitmap.h"
#include "engine/graphics/PackedBitmap.h"

namespace engine {

/// Pixels that triangles can be drawn with. Texture coordinates run from (0, 0) at the bottom left
/// to (1, 1) at the top right, and repeat beyond that. A baked one is decoded only to be shown.
class Texture : public Asset {
 public:
  /// A page of pixels that the build has baked.
  struct BakedPage {
    std::string file;
    Vec2i size;
    bool isAtlas = false;
  };

  /// The whole of a drawing that is not a sheet.
  static Ref<Texture> Load(const std::string& address);

  /// For a file's bytes: `Make<Texture>(DecodePicture(bytes))`.
  explicit Texture(const Bitmap& pixels);
  explicit Texture(BakedPage page);

  int Width() const { return _size.x; }
  int Height() const { return _size.y; }
  Vec2 Size() const { return _size; }

  /// A copy, as for `EncodePng`. A baked texture reads its file for this.
  Bitmap Pixels() const;
  /// Replaces the pixels below and right of (x, y), counted from the top left. Not for baked ones.
  void Update(const Bitmap& patch, int x, int y);

  /// Starts decoding on a worker when a window will need it soon, so that no frame waits for it.
  void Prepare();

  // For the display, which keeps its own copy.

  bool IsBaked() const { return !_page.file.empty(); }
  /// Its parts run into each other when it is halved more than three times.
  bool IsAtlas() const { return _page.isAtlas; }
  bool HasCurrentCopy() const { return _hasCurrentCopy; }
  /// The premultiplied pixels, after which the display's copy counts as current.
  std::shared_ptr<const PackedBitmap> HandOver();
  void ForgetCopy() { _hasCurrentCopy = false; }

 private:
  class Decoding;

  Vec2i _size;
  /// A drawn one's, packed: a page of glyphs is mostly empty.
  PackedBitmap _pixels;
  BakedPage _page;
  std::shared_ptr<Decoding> _decoding;
  bool _hasCurrentCopy = false;
};

}  // namespace engine
