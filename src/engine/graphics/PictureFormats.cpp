#include "engine/graphics/PictureFormats.h"

// jpeglib.h needs FILE to be declared first.
#include <cstdio>
//
#include <jpeglib.h>
#include <png.h>

#include <array>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace engine {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG";
constexpr std::string_view kJpegSignature = "\xff\xd8";

[[noreturn]] void ThrowDamaged(const char* reason) {
  throw std::runtime_error(std::string("The picture is damaged: ") + reason);
}

Bitmap DecodePng(std::string_view bytes) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  const std::unique_ptr<png_image, decltype(&png_image_free)> cleanUp(&image, png_image_free);
  if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0) {
    ThrowDamaged(image.message);
  }
  image.format = PNG_FORMAT_RGBA;
  Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
  if (png_image_finish_read(&image, nullptr, bitmap.Pixels().data(), 0, nullptr) == 0) {
    ThrowDamaged(image.message);
  }
  return bitmap;
}

[[noreturn]] void ThrowJpegError(j_common_ptr decoder) {
  std::array<char, JMSG_LENGTH_MAX> message{};
  decoder->err->format_message(decoder, message.data());
  ThrowDamaged(message.data());
}

/// The library only warns of a file that is cut short, and fills the rest with grey.
void ThrowJpegWarning(j_common_ptr decoder, int level) {
  if (level < 0) {
    ThrowJpegError(decoder);
  }
}

Bitmap DecodeJpeg(std::string_view bytes) {
  jpeg_error_mgr errors{};
  jpeg_decompress_struct decoder{};
  decoder.err = jpeg_std_error(&errors);
  errors.error_exit = ThrowJpegError;
  errors.emit_message = ThrowJpegWarning;
  jpeg_create_decompress(&decoder);
  const std::unique_ptr<jpeg_decompress_struct, decltype(&jpeg_destroy_decompress)> cleanUp(
      &decoder, jpeg_destroy_decompress);

  jpeg_mem_src(&decoder, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  jpeg_read_header(&decoder, TRUE);
  Bitmap bitmap(static_cast<int>(decoder.image_width), static_cast<int>(decoder.image_height));
  decoder.out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(&decoder);
  for (int y = 0; y < bitmap.Height(); ++y) {
    auto* row = reinterpret_cast<JSAMPROW>(bitmap.Row(y).data());
    jpeg_read_scanlines(&decoder, &row, 1);
  }
  return bitmap;
}

}  // namespace

Bitmap DecodePicture(std::string_view bytes) {
  if (bytes.starts_with(kPngSignature)) {
    return DecodePng(bytes);
  }
  if (bytes.starts_with(kJpegSignature)) {
    return DecodeJpeg(bytes);
  }
  throw std::runtime_error("The data is neither a PNG nor a JPEG picture");
}

Bitmap ReadPicture(const std::filesystem::path& file) {
  const std::ifstream stream(file, std::ios::binary);
  if (!stream) {
    throw std::runtime_error("Cannot read " + file.string());
  }
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return DecodePicture(bytes.view());
}

std::string EncodePng(const Bitmap& bitmap) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = bitmap.Width();
  image.height = bitmap.Height();
  image.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  std::string bytes(size, '\0');
  const void* pixels = bitmap.Pixels().data();
  if (png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels, 0, nullptr) == 0) {
    throw std::runtime_error(std::string("Cannot encode the picture: ") + image.message);
  }
  return bytes.substr(0, size);
}

void WritePng(const Bitmap& bitmap, const std::filesystem::path& file) {
  const std::string bytes = EncodePng(bitmap);
  const std::filesystem::path unfinished = file.string() + ".new";
  std::ofstream stream(unfinished, std::ios::binary);
  stream << bytes;
  stream.close();
  if (!stream) {
    throw std::runtime_error("Cannot write " + file.string());
  }
  std::filesystem::rename(unfinished, file);
}

}  // namespace engine
