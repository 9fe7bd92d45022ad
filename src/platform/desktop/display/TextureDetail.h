#pragma once

#include "engine/core/Vectors.h"

namespace engine {
class Texture;
}

namespace platform {

/// How much of a texture's detail the screen can show.
struct TextureDetail {
  static constexpr int kFull = 8;

  /// The copy's size in eighths, which keeps the baker's grid on whole texels.
  int eighths = 0;
  /// The most texels of the original that fall on one pixel, where it is shown smallest.
  float mostTexelsPerPixel = 0;

  /// The least that still has a texel for every pixel.
  static TextureDetail Needed(const engine::Texture& texture, float leastTexelsPerPixel,
                              float mostTexelsPerPixel);

  /// Enough for both.
  TextureDetail With(TextureDetail other) const;

  engine::Vec2i SizeOf(engine::Vec2i original) const;
  /// Whether something would shimmer without halved copies.
  bool HasMipmaps() const;
  bool MakesSameCopyAs(TextureDetail other) const;
};

}  // namespace platform
