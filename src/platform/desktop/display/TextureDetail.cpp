#include "platform/desktop/display/TextureDetail.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Maths.h"
#include "engine/graphics/Texture.h"

namespace platform {
namespace {

constexpr float kFewestEighths = 2;
/// Resizing a texture of fewer texels than this would save nothing worth the work.
constexpr int kSmallTexture = 128 * 128;
/// Up to here the painter's shader reads nothing but the largest level.
constexpr float kMostTexelsWithoutMipmaps = 1.5F;

}  // namespace

TextureDetail TextureDetail::Needed(const engine::Texture& texture, float leastTexelsPerPixel,
                                    float mostTexelsPerPixel) {
  if (texture.Width() * texture.Height() < kSmallTexture) {
    return {kFull, engine::kInfinity};
  }
  if (!texture.IsBaked()) {
    return {kFull, mostTexelsPerPixel};
  }
  const float exact = kFull / std::max(leastTexelsPerPixel, 1.0F);
  const auto eighths = static_cast<int>(std::ceil(std::max(exact, kFewestEighths)));
  // The first step would soften the picture and save little.
  return {eighths == kFull - 1 ? kFull : eighths, mostTexelsPerPixel};
}

TextureDetail TextureDetail::With(TextureDetail other) const {
  return {std::max(eighths, other.eighths), std::max(mostTexelsPerPixel, other.mostTexelsPerPixel)};
}

engine::Vec2i TextureDetail::SizeOf(engine::Vec2i original) const {
  return (original * eighths + (kFull - 1)) / kFull;
}

bool TextureDetail::HasMipmaps() const {
  return mostTexelsPerPixel * static_cast<float>(eighths) / kFull > kMostTexelsWithoutMipmaps;
}

bool TextureDetail::MakesSameCopyAs(TextureDetail other) const {
  return eighths == other.eighths && HasMipmaps() == other.HasMipmaps();
}

}  // namespace platform
