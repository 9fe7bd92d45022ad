/*
 * Checks a picture held as runs of equal pixels against a plain Bitmap. The tests pack a picture
 * directly or by way of PNG bytes, then read it back row by row through RowOf. Pictures 300 wide
 * have rows longer than one run may be, so long runs get split as well.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/graphics/PackedBitmap.h"
#include "engine/graphics/PictureFormats.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

std::vector<Pixel> RowOf(const PackedBitmap& picture, int y) {
  std::vector<Pixel> row(picture.Size().x);
  picture.UnpackRow(y, row);
  return row;
}

TEST(PackedBitmap, ComesFromAFilePremultipliedAndRefusesOneThatIsCutShort) {
  Bitmap picture(300, 2, {200, 100, 0, 128});
  picture.At(0, 0) = {9, 9, 9, 255};
  picture.At(299, 1) = {};
  const std::string bytes = EncodePng(picture);
  const PackedBitmap packed = DecodePremultipliedPng(bytes);

  // The PNG was made from straight colour, so the plain copy is premultiplied only after encoding:
  // 200 and 100 at alpha 128 become about 100 and 50.
  picture.Premultiply();
  ASSERT_EQ(packed.Size(), Vec2i(300, 2));
  EXPECT_THAT(RowOf(packed, 0), ElementsAreArray(picture.Row(0)));
  EXPECT_THAT(RowOf(packed, 1), ElementsAreArray(picture.Row(1)));
  for (const std::size_t length : {0UL, 20UL, bytes.size() - 20}) {
    EXPECT_THROW(DecodePremultipliedPng(bytes.substr(0, length)), std::runtime_error) << length;
  }
}

TEST(PackedBitmap, HoldsLittleMoreThanItsRunsOfPixels) {
  constexpr int kRows = 400;
  constexpr std::size_t kRunBytes = 5;
  constexpr std::size_t kRowBytes = 4;
  Bitmap picture(300, kRows, {200, 100, 0, 255});
  for (int y = 0; y < kRows; ++y) {
    picture.At(y % 300, y) = {};
  }
  // A clear pixel splits each row's one long run into three, or the first or last into two.
  std::size_t runs = 0;
  // A run holds at most 255 pixels. With the clear pixel at 10, the 289 pixels after it take two
  // runs, so that row counts 1 + 1 + 2 = 4.
  for (int y = 0; y < kRows; ++y) {
    const int clear = y % 300;
    runs += 1 + (clear > 0 ? 1 : 0) + (clear < 299 ? 1 : 0) + (299 - clear > 255 ? 1 : 0) +
            (clear > 255 ? 1 : 0);
  }
  const std::size_t least = runs * kRunBytes + kRows * kRowBytes;
  for (const PackedBitmap& packed :
       {PackedBitmap(picture), DecodePremultipliedPng(EncodePng(picture))}) {
    EXPECT_GE(packed.HeldBytes(), least);
    EXPECT_LE(packed.HeldBytes(), least + least / 50);
  }
}

TEST(PackedBitmap, ShrinkingSharesAPixelOutByAreaAndKeepsSolidColourExact) {
  Bitmap picture(3, 3, {0, 77, 0, 255});
  picture.At(1, 1).r = 180;
  picture.At(2, 2).b = 180;
  // Each target pixel covers 1.5 by 1.5 source pixels, an area of 2.25. The centre gives a quarter
  // of itself to each, 180 * 0.25 / 2.25 = 20; the corner lies wholly in one, 180 / 2.25 = 80.
  EXPECT_THAT(RowOf(PackedBitmap(picture).ShrunkTo({2, 2}), 1),
              ElementsAre(Pixel{20, 77, 0, 255}, Pixel{20, 77, 80, 255}));
}

TEST(PackedBitmap, PastingChangesOnlyWhatItCoversAndRefusesWhatDoesNotFit) {
  constexpr Pixel kClear{};
  constexpr Pixel kRed{255, 0, 0, 255};
  constexpr Pixel kHalfWhite{255, 255, 255, 128};
  PackedBitmap picture(Bitmap(4, 3));
  Bitmap patch(2, 1, kRed);
  patch.At(1, 0) = kHalfWhite;
  picture.Paste(patch, 1, 1);

  EXPECT_THAT(RowOf(picture, 0), ElementsAre(kClear, kClear, kClear, kClear));
  EXPECT_THAT(RowOf(picture, 1), ElementsAre(kClear, kRed, kHalfWhite, kClear));
  EXPECT_THAT(RowOf(picture.Premultiplied(), 1),
              ElementsAre(kClear, kRed, Pixel{128, 128, 128, 128}, kClear));
  EXPECT_EQ(picture.Unpacked().At(2, 1), kHalfWhite);
  // The patch is two wide, so at x = 3 it would need a column 4, while the picture ends at 3.
  for (const Vec2i& corner : {Vec2i(3, 0), Vec2i(0, 3), Vec2i(-1, 0)}) {
    EXPECT_THROW(picture.Paste(patch, corner.x, corner.y), std::out_of_range) << corner.x;
  }
}

}  // namespace
}  // namespace engine
