#include "platform/desktop/display/GlTextures.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <bit>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/graphics/Texture.h"

namespace platform {
namespace {

using engine::Bitmap;
using engine::Texture;

/// The baker keeps the parts of an atlas apart down to an eighth of its size.
constexpr int kAtlasLevels = 4;
constexpr double kIdleSeconds = 20;
constexpr engine::Pixel kWhite{255, 255, 255, 255};

GLuint Upload(const Bitmap& pixels, bool isAtlas) {
  const int allLevels = std::bit_width<unsigned>(std::max(pixels.Width(), pixels.Height()));
  const int levels = isAtlas ? std::min(allLevels, kAtlasLevels) : allLevels;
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

}  // namespace

GlTextures::GlTextures() : _white(Upload(Bitmap(1, 1, kWhite), false)) {}

GlTextures::~GlTextures() {
  for (const auto& [key, copy] : _copies) {
    if (auto* original = static_cast<Texture*>(copy.original.Get())) {
      original->ForgetCopy();
    }
  }
}

void GlTextures::Bind(const engine::Ref<Texture>& texture) {
  if (!texture) {
    glBindTexture(GL_TEXTURE_2D, _white);
    return;
  }
  Copy& copy = _copies[texture.SharedLifetime()];
  if (!texture->HasCurrentCopy()) {
    glDeleteTextures(1, &copy.name);
    copy.original = texture;
    copy.name = Upload(PixelsOrBlank(*texture), texture->IsAtlas());
  }
  copy.lastUse = engine::Time::UnscaledNow();
  glBindTexture(GL_TEXTURE_2D, copy.name);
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
