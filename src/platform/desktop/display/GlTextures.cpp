#include "platform/desktop/display/GlTextures.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <bit>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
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

// Halving here is quicker than asking a software driver to, which compiles a shader for it first.
GLuint Upload(const PackedBitmap& pixels, int mostLevels) {
  const Vec2i size = pixels.Size();
  const int levels = std::min<int>(std::bit_width<unsigned>(std::max(size.x, size.y)), mostLevels);
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, size.x, size.y);
  FillLevel(0, pixels);
  PackedBitmap halved;
  for (int level = 1; level < levels; ++level) {
    halved = (level == 1 ? pixels : halved).ShrunkTo(glm::max(size >> level, 1));
    FillLevel(level, halved);
  }
  // A driver may read two levels for every pixel otherwise, even of a texture that has one.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  levels > 1 ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  return name;
}

GLuint UploadPlain(engine::Pixel colour) {
  return Upload(PackedBitmap(Bitmap(1, 1, colour)), 1);
}

int MostLevels(const Texture& texture, TextureDetail detail) {
  if (!detail.HasMipmaps()) {
    return 1;
  }
  // The baker keeps the parts of an atlas apart down to an eighth of its size.
  return std::bit_width<unsigned>(texture.IsAtlas() ? detail.eighths : Bitmap::kLargestSide);
}

GLuint UploadCopy(Texture& texture, TextureDetail detail, bool& isClear) {
  std::shared_ptr<const PackedBitmap> pixels;
  engine::Guarded([&] { pixels = texture.HandOver(); });
  isClear = !pixels || pixels->Size().x * pixels->Size().y == 0;
  if (isClear) {
    return UploadPlain({});
  }
  const int levels = MostLevels(texture, detail);
  if (detail.eighths == TextureDetail::kFull) {
    return Upload(*pixels, levels);
  }
  return Upload(pixels->ShrunkTo(detail.SizeOf(pixels->Size())), levels);
}

}  // namespace

GlTextures::GlTextures() : _white(UploadPlain(kWhite)) {}

GlTextures::~GlTextures() {
  for (const auto& [key, copy] : _copies) {
    if (auto* original = static_cast<Texture*>(copy.original.Get())) {
      original->ForgetCopy();
    }
  }
}

void GlTextures::PrepareFor(const engine::DrawList& frame) {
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
  for (const auto& [texture, need] : needs) {
    _copies[texture.SharedLifetime()].Refresh(*texture, need);
  }
}

bool GlTextures::IsClear(const engine::Ref<Texture>& texture) const {
  return texture && _copies.at(texture.SharedLifetime()).isClear;
}

void GlTextures::Bind(const engine::Ref<Texture>& texture) const {
  glBindTexture(GL_TEXTURE_2D, texture ? _copies.at(texture.SharedLifetime()).name : _white);
}

void GlTextures::Copy::Refresh(Texture& texture, TextureDetail need) {
  lastUse = engine::Time::UnscaledNow();
  neededSinceReview = neededSinceReview.With(need);
  TextureDetail wanted = detail.With(need);
  if (lastUse >= nextReview) {
    nextReview = lastUse + kReviewSeconds;
    wanted = std::exchange(neededSinceReview, need);
  }
  if (!texture.HasCurrentCopy() || !wanted.MakesSameCopyAs(detail)) {
    glDeleteTextures(1, &name);
    name = UploadCopy(texture, wanted, isClear);
    original = texture;
  }
  detail = wanted;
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
