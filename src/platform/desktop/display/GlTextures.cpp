#include "platform/desktop/display/GlTextures.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <bit>
#include <climits>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Texture.h"

namespace platform {
namespace {

using engine::Bitmap;
using engine::Texture;

/// The baker keeps the parts of an atlas apart down to an eighth of its size.
constexpr int kAtlasLevels = 4;
constexpr int kMostHalvings = 2;
constexpr double kIdleSeconds = 20;
constexpr double kOversizeSeconds = 8;
constexpr engine::Pixel kWhite{255, 255, 255, 255};

GLuint Upload(const Bitmap& pixels, int mostLevels) {
  const int allLevels = std::bit_width<unsigned>(std::max(pixels.Width(), pixels.Height()));
  const int levels = std::min(allLevels, mostLevels);
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, pixels.Width(), pixels.Height());
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, pixels.Width(), pixels.Height(), GL_RGBA,
                  GL_UNSIGNED_BYTE, pixels.Pixels().data());
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  return name;
}

Bitmap PixelsOrBlank(Texture& texture) {
  Bitmap pixels;
  engine::Guarded([&] { pixels = texture.HandOver(); });
  if (pixels.IsEmpty()) {
    return {1, 1};
  }
  return pixels;
}

/// How often it can be halved, exactly, and still have a texel for every pixel.
int AllowedHalvings(const Texture& texture, float texelsPerPixel) {
  if (!texture.IsBaked()) {
    return 0;
  }
  const auto spare = static_cast<unsigned>(std::min(texelsPerPixel, float{1 << kMostHalvings}));
  const int evenness = std::countr_zero<unsigned>(texture.Width() | texture.Height());
  return std::clamp<int>(std::bit_width(spare) - 1, 0, evenness);
}

}  // namespace

GlTextures::GlTextures() : _white(Upload(Bitmap(1, 1, kWhite), 1)) {}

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
  std::unordered_map<engine::Ref<Texture>, float> densities;
  for (const engine::DrawList::Batch& batch : frame.Batches()) {
    if (batch.texture) {
      float& least = densities.emplace(batch.texture, batch.texelsPerPixel).first->second;
      least = std::min(least, batch.texelsPerPixel);
      // Those that nobody has prepared are at least decoded side by side.
      batch.texture->Prepare();
    }
  }
  for (const auto& [texture, density] : densities) {
    _copies[texture.SharedLifetime()].Refresh(*texture, AllowedHalvings(*texture, density));
  }
}

void GlTextures::Bind(const engine::Ref<Texture>& texture) const {
  glBindTexture(GL_TEXTURE_2D, texture ? _copies.at(texture.SharedLifetime()).name : _white);
}

void GlTextures::Copy::Refresh(Texture& texture, int allowedHalvings) {
  lastUse = engine::Time::UnscaledNow();
  if (allowedHalvings <= halvings) {
    lastUseInFull = lastUse;
  }
  isOutdated =
      isOutdated || allowedHalvings < halvings || lastUse - lastUseInFull > kOversizeSeconds;
  if (texture.HasCurrentCopy() && (!isOutdated || !texture.CanHandOver())) {
    return;
  }
  Bitmap pixels = PixelsOrBlank(texture);
  halvings = std::min(pixels.Width(), pixels.Height()) > 1 ? allowedHalvings : 0;
  if (halvings > 0) {
    pixels = pixels.Shrunk(1 << halvings);
  }
  glDeleteTextures(1, &name);
  name = Upload(pixels, texture.IsAtlas() ? kAtlasLevels - halvings : INT_MAX);
  original = texture;
  lastUseInFull = lastUse;
  isOutdated = false;
}

void GlTextures::DropUnused() {
  const double idleSince = engine::Time::UnscaledNow() - kIdleSeconds;
  for (auto entry = _copies.begin(); entry != _copies.end();) {
    const Copy& copy = entry->second;
    auto* original = static_cast<Texture*>(copy.original.Get());
    if (original != nullptr && (!original->IsBaked() || copy.lastUse >= idleSince)) {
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
