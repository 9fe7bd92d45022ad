/*
 * Holds pixels that are either drawn in memory or baked into a file, and hands them premultiplied
 * to the display. A baked texture shares one Decoding between a worker, started by Prepare, and
 * HandOver, which waits for that work or does it itself. A flag records whether the display's copy
 * is current; Update clears it and HandOver sets it.
 */
#include "engine/graphics/Texture.h"

#include <mutex>
#include <utility>

#include "engine/content/Assets.h"
#include "engine/content/Node.h"
#include "engine/core/App.h"
#include "engine/core/Workers.h"
#include "engine/graphics/Display.h"
#include "engine/graphics/PictureFormats.h"
#include "engine/graphics/SpriteSheet.h"

namespace engine {

/// One reading of a file, done by a worker or by the frame that needs it, whichever comes first.
/// The pixels stay, packed, so that the display can drop and resize its copy at will.
class Texture::Decoding {
 public:
  explicit Decoding(std::string file) : _file(std::move(file)) {}

  void Finish() {
    // The lock is held through the whole decoding, so a second caller blocks until the first is
    // done and then returns at once.
    const std::scoped_lock lock(_mutex);
    if (_finished) {
      return;
    }
    // The error is kept as text, since Finish may run on a worker. Pixels throws it to whoever
    // asks, each time.
    try {
      _pixels = std::make_shared<PackedBitmap>(ReadPremultipliedPng(_file));
    } catch (const std::exception& error) {
      _failure = _file + ": " + error.what();
    }
    _finished = true;
  }

  std::shared_ptr<const PackedBitmap> Pixels() {
    Finish();
    if (!_failure.empty()) {
      throw ContentError(_failure);
    }
    return _pixels;
  }

 private:
  std::string _file;
  std::mutex _mutex;
  bool _finished = false;
  std::shared_ptr<const PackedBitmap> _pixels;
  std::string _failure;
};

Ref<Texture> Texture::Load(const std::string& address) {
  return Assets::Load<SpriteSheet>(address)->Part("").texture;
}

Texture::Texture(const Bitmap& pixels) : _size(pixels.Width(), pixels.Height()), _pixels(pixels) {}

Texture::Texture(BakedPage page) : _size(page.size), _page(std::move(page)) {}

Bitmap Texture::Pixels() const {
  // Reads the file afresh, because the pixels that Decoding keeps are premultiplied.
  return IsBaked() ? ReadPicture(_page.file) : _pixels.Unpacked();
}

void Texture::Update(const Bitmap& patch, int x, int y) {
  _pixels.Paste(patch, x, y);
  _hasCurrentCopy = false;
}

void Texture::Prepare() {
  const Display* display = App::Find<Display>();
  if (IsBaked() && !_decoding && display != nullptr && display->IsLive()) {
    _decoding = std::make_shared<Decoding>(_page.file);
    // The task holds its own shared pointer, so the decoding outlives a texture that is dropped
    // meanwhile.
    Assets::TrackDecoding(Workers::Run([decoding = _decoding] { decoding->Finish(); }));
  }
}

std::shared_ptr<const PackedBitmap> Texture::HandOver() {
  // Set before the pixels are fetched, so it stays true even if decoding throws.
  _hasCurrentCopy = true;
  if (IsBaked()) {
    if (!_decoding) {
      _decoding = std::make_shared<Decoding>(_page.file);
    }
    return _decoding->Pixels();
  }
  return std::make_shared<PackedBitmap>(_pixels.Premultiplied());
}

}  // namespace engine
