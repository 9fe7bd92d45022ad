/*
 * Checks how far a baked page may be reduced for the size at which it is shown, and when the copy
 * needs mipmaps, by asking TextureDetail for the detail needed at given texels per pixel.
 */
#include <gtest/gtest.h>

#include "engine/graphics/Texture.h"
#include "platform/desktop/display/TextureDetail.h"

namespace platform {
namespace {

const engine::Texture::BakedPage kPage{.file = "page.png", .size = {1001, 333}};

TEST(TextureDetail, ACopyHasATexelForEveryPixelButNotTwo) {
  const engine::Texture page(kPage);
  for (int hundredths = 100; hundredths < 800; ++hundredths) {
    const float texelsPerPixel = static_cast<float>(hundredths) / 100;
    const TextureDetail detail = TextureDetail::Needed(page, texelsPerPixel, texelsPerPixel);
    const float kept = static_cast<float>(detail.SizeOf(kPage.size).y) / page.Size().y;
    EXPECT_GE(texelsPerPixel * kept, 1) << texelsPerPixel;
    // The limit is slightly above 2 because sizes are whole texels: 333 halved twice and rounded
    // up is 84, and 7.99 * 84 / 333 is about 2.016.
    EXPECT_LT(texelsPerPixel * kept, 2.02F) << texelsPerPixel;
  }
}

TEST(TextureDetail, OnlyWhatIsAlsoShownSmallHasMipmaps) {
  const engine::Texture page(kPage);
  const TextureDetail magnified = TextureDetail::Needed(page, 0, 0.5F);
  const TextureDetail small = TextureDetail::Needed(page, 3, 3);
  EXPECT_FALSE(magnified.HasMipmaps());
  EXPECT_FALSE(small.HasMipmaps());
  // Neither use needs mipmaps alone, as one size serves it. Together they need the full size for
  // the magnified use and smaller levels for the other.
  EXPECT_TRUE(magnified.With(small).HasMipmaps());
  EXPECT_EQ(magnified.With(small).SizeOf(kPage.size), kPage.size);
}

}  // namespace
}  // namespace platform
