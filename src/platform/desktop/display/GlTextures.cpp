#include "platform/desktop/display/GlTextures.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <limits>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Workers.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/PackedBitmap.h"
#include "engine/graphics/Texture.h"

namespace platform {
namespace {

using engine::Bitmap;
using engine::PackedBitmap;
using engine::Texture;
using engine::Vec2i;

constexpr double kIdleSeconds = 3;
/// A copy shrinks to the most that was needed of it in such a period.
constexpr double kReviewSeconds = 3;
constexpr int kStripRows = 16;
/// Putting a resized copy in place costs the main thread 1 to 2 ms for a page, so the others that
/// are ready wait for the frames after.
constexpr int kResizedAFrame = 1;
constexpr engine::Pixel kWhite{255, 255, 255, 255};

/// A strip at a time: fresh memory for a whole page costs more than filling it does.
void FillLevel(int level, const PackedBitmap& pixels) {
  const Vec2i size = pixels.Size();
  Bitmap strip(size.x, kStripRows);
  for (int top = 0; top < size.y; top += kStripRows) {
    const int rows = std::min(kStripRows, size.y - top);
    for (int row = 0; row < rows; ++row) {
      pixels.UnpackRow(top + row, strip.Row(row));
    }
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, top, size.x, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                    strip.Pixels().data());
  }
}

/// The pixels of a copy at each of its levels, largest first. They touch no driver, so that a
/// worker can make them.
struct Levels {
  std::shared_ptr<const PackedBitmap> largest;
  std::vector<PackedBitmap> halved;
};

// Halving here is quicker than asking a software driver to, which compiles a shader for it first.
Levels MakeLevels(std::shared_ptr<const PackedBitmap> pixels, Vec2i size, int mostLevels) {
  Levels levels;
  levels.largest = size == pixels->Size() ? std::move(pixels)
                                          : std::make_shared<PackedBitmap>(pixels->ShrunkTo(size));
  const int count = std::min<int>(std::bit_width<unsigned>(std::max(size.x, size.y)), mostLevels);
  for (int level = 1; level < count; ++level) {
    const PackedBitmap& larger = level == 1 ? *levels.largest : levels.halved.back();
    levels.halved.push_back(larger.ShrunkTo(glm::max(size >> level, 1)));
  }
  return levels;
}

/// A copy that the driver holds.
struct Uploaded {
  GLuint name = 0;
  bool hasLevels = false;
};

Uploaded Upload(const Levels& levels) {
  const Vec2i size = levels.largest->Size();
  const auto count = static_cast<GLsizei>(levels.halved.size() + 1);
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glTexStorage2D(GL_TEXTURE_2D, count, GL_RGBA8, size.x, size.y);
  FillLevel(0, *levels.largest);
  for (int level = 1; level < count; ++level) {
    FillLevel(level, levels.halved[level - 1]);
  }
  // A driver may read two levels for every pixel otherwise, even of a texture that has one.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  count > 1 ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  return {.name = name, .hasLevels = count > 1};
}

GLuint UploadPlain(engine::Pixel colour) {
  const auto pixel = std::make_shared<PackedBitmap>(Bitmap(1, 1, colour));
  return Upload(MakeLevels(pixel, pixel->Size(), 1)).name;
}

int MostLevels(const Texture& texture, TextureDetail detail) {
  if (!detail.HasMipmaps()) {
    return 1;
  }
  // The baker keeps the parts of an atlas apart down to an eighth of its size.
  return std::bit_width<unsigned>(texture.IsAtlas() ? detail.eighths : Bitmap::kLargestSide);
}

/// None when they cannot be read, or there are none.
std::shared_ptr<const PackedBitmap> PixelsOf(Texture& texture) {
  std::shared_ptr<const PackedBitmap> pixels;
  engine::Guarded([&] { pixels = texture.HandOver(); });
  if (pixels && pixels->Size().x * pixels->Size().y == 0) {
    pixels = nullptr;
  }
  return pixels;
}

Uploaded UploadCopy(Texture& texture, TextureDetail detail, bool& isClear) {
  std::shared_ptr<const PackedBitmap> pixels = PixelsOf(texture);
  isClear = !pixels;
  if (isClear) {
    return {.name = UploadPlain({})};
  }
  const Vec2i size = detail.SizeOf(pixels->Size());
  return Upload(MakeLevels(std::move(pixels), size, MostLevels(texture, detail)));
}

}  // namespace

/// A copy of another size that a worker is making.
struct GlTextures::Resizing {
  Levels levels;
  std::atomic<bool> isDone = false;
};

GlTextures::GlTextures() : _white(UploadPlain(kWhite)) {}

GlTextures::~GlTextures() {
  for (const auto& [key, copy] : _copies) {
    if (auto* original = static_cast<Texture*>(copy.original.Get())) {
      original->ForgetCopy();
    }
  }
}

void GlTextures::PrepareFor(const engine::DrawList& frame, Resizes resizes) {
  // First, so that the last scene's pictures make room for the new one's.
  DropUnused();
  std::unordered_map<engine::Ref<Texture>, TextureDetail> needs;
  for (const engine::DrawList::Batch& batch : frame.Batches()) {
    if (batch.texture) {
      TextureDetail& need = needs[batch.texture];
      need = need.With(TextureDetail::Needed(*batch.texture, batch.leastTexelsPerPixel,
                                             batch.mostTexelsPerPixel));
      // Those that nobody has prepared are at least decoded side by side.
      batch.texture->Prepare();
    }
  }
  int resizedLeft = resizes == Resizes::AtOnce ? std::numeric_limits<int>::max() : kResizedAFrame;
  for (const auto& [texture, need] : needs) {
    _copies[texture.SharedLifetime()].Refresh(*texture, need, resizes, resizedLeft);
  }
}

bool GlTextures::IsClear(const engine::Ref<Texture>& texture) const {
  return texture && _copies.at(texture.SharedLifetime()).isClear;
}

// Shown no smaller than the shader reads from the largest level alone, a copy is read from that
// level, which costs a software driver less, and changes no pixel.
void GlTextures::BindFor(const engine::DrawList::Batch& batch) {
  if (!batch.texture) {
    glBindTexture(GL_TEXTURE_2D, _white);
    return;
  }
  Copy& copy = _copies.at(batch.texture.SharedLifetime());
  glBindTexture(GL_TEXTURE_2D, copy.name);
  const TextureDetail shown{copy.detail.eighths, batch.mostTexelsPerPixel};
  const bool readsLevels = copy.hasLevels && shown.HasMipmaps();
  if (readsLevels != copy.readsLevels) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    readsLevels ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    copy.readsLevels = readsLevels;
  }
}

void GlTextures::Copy::Refresh(Texture& texture, TextureDetail need, Resizes resizes,
                               int& resizedLeft) {
  lastUse = engine::Time::UnscaledNow();
  neededSinceReview = neededSinceReview.With(need);
  TextureDetail wanted = target.With(need);
  if (lastUse >= nextReview) {
    nextReview = lastUse + kReviewSeconds;
    wanted = std::exchange(neededSinceReview, need);
  }
  if (!texture.HasCurrentCopy()) {
    Replace(texture, wanted);
  } else if (!isClear && !wanted.MakesSameCopyAs(target)) {
    resizing = nullptr;
    std::shared_ptr<const PackedBitmap> pixels = PixelsOf(texture);
    if (pixels && !wanted.MakesSameCopyAs(detail)) {
      resizing = std::make_shared<Resizing>();
      const Vec2i size = wanted.SizeOf(pixels->Size());
      const int mostLevels = MostLevels(texture, wanted);
      // Its task is left to finish alone: the copy looks for the result in the frames that need it.
      engine::Workers::Run([resizing = resizing, pixels = std::move(pixels), size, mostLevels] {
        resizing->levels = MakeLevels(pixels, size, mostLevels);
        resizing->isDone = true;
        resizing->isDone.notify_all();
      });
    }
  }
  target = wanted;
  TakeResized(resizes, resizedLeft);
}

void GlTextures::Copy::Replace(Texture& texture, TextureDetail wanted) {
  resizing = nullptr;
  glDeleteTextures(1, &name);
  const Uploaded uploaded = UploadCopy(texture, wanted, isClear);
  Hold(uploaded.name, uploaded.hasLevels);
  original = texture;
}

void GlTextures::Copy::Hold(unsigned uploaded, bool uploadedHasLevels) {
  name = uploaded;
  hasLevels = uploadedHasLevels;
  readsLevels = uploadedHasLevels;
}

void GlTextures::Copy::TakeResized(Resizes resizes, int& resizedLeft) {
  if (resizing && resizes == Resizes::AtOnce) {
    resizing->isDone.wait(false);
  }
  if (resizing && resizing->isDone && resizedLeft > 0) {
    glDeleteTextures(1, &name);
    const Uploaded uploaded = Upload(resizing->levels);
    Hold(uploaded.name, uploaded.hasLevels);
    resizing = nullptr;
    --resizedLeft;
  }
  if (!resizing) {
    detail = target;
  }
}

void GlTextures::DropUnused() {
  const double idleSince = engine::Time::UnscaledNow() - kIdleSeconds;
  for (auto entry = _copies.begin(); entry != _copies.end();) {
    const Copy& copy = entry->second;
    auto* original = static_cast<Texture*>(copy.original.Get());
    if (original != nullptr && copy.lastUse >= idleSince) {
      ++entry;
      continue;
    }
    if (original != nullptr) {
      original->ForgetCopy();
    }
    glDeleteTextures(1, &copy.name);
    entry = _copies.erase(entry);
  }
}

}  // namespace platform
