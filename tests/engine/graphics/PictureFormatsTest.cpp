/*
 * Checks that pictures survive encoding and decoding, and that input which cannot be decoded
 * raises an error naming the kind of problem.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/graphics/PictureFormats.h"
#include "support/GreyJpeg.h"

namespace engine {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(PictureFormats, PngKeepsEveryPixel) {
  Bitmap picture(3, 2, {10, 20, 30, 255});
  picture.At(2, 0) = {200, 100, 50, 7};
  const Bitmap decoded = DecodePicture(EncodePng(picture));
  EXPECT_EQ(decoded.Width(), 3);
  EXPECT_TRUE(std::ranges::equal(decoded.Pixels(), picture.Pixels()));
}

TEST(PictureFormats, ReadsJpeg) {
  // GreyJpeg takes the height and then the width, two bytes each with the high byte first. The s
  // suffix matters: without it the string would end at the first zero byte.
  const Bitmap decoded = DecodePicture(GreyJpeg("\x00\x04\x00\x08"s));
  EXPECT_EQ(decoded.Width(), 8);
  EXPECT_EQ(decoded.Height(), 4);
  EXPECT_EQ(decoded.At(7, 3), (Pixel{128, 128, 128, 255}));
}

TEST(PictureFormats, BadInputIsAnError) {
  const std::string png = EncodePng(Bitmap(64, 64));
  // The sizes here are 256 by 256 and 61440 by 61440. The second has to be turned down for its
  // size, with a message of its own.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"", "neither"},
      {"<html>Not found</html>", "neither"},
      {png.substr(0, png.size() / 2), "damaged"},
      {GreyJpeg("\x01\x00\x01\x00"s), "damaged"},
      {GreyJpeg("\xf0\x00\xf0\x00"s), "too large"},
  };
  for (const auto& [bytes, problem] : cases) {
    EXPECT_THAT([&] { DecodePicture(bytes); },
                ThrowsMessage<std::runtime_error>(HasSubstr(problem)));
  }
}

}  // namespace
}  // namespace engine
