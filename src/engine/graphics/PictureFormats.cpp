/*
 * Turns picture files into bitmaps and back with libpng and libjpeg. `DecodePicture` chooses the
 * decoder by the first bytes, not by the file's name, and gives a whole bitmap; the premultiplied
 * path instead reads, multiplies and packs one row after another. Both libraries report errors
 * through callbacks or return codes, which all end in exceptions here, while owning objects
 * release the decoders.
 */
#include "engine/graphics/PictureFormats.h"

// jpeglib.h needs FILE to be declared first.
#include <cstdio>
//
#include <jpeglib.h>
#include <png.h>

#include <array>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "engine/graphics/PackedBitmap.h"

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
    // The message lies inside `image`, but is copied into the exception before `cleanUp` runs.
    ThrowDamaged(image.message);
  }
  // Has the library convert any kind of PNG to four bytes a pixel, which is what the bitmap's
  // memory holds.
  image.format = PNG_FORMAT_RGBA;
  Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
  if (png_image_finish_read(&image, nullptr, bitmap.Pixels().data(), 0, nullptr) == 0) {
    ThrowDamaged(image.message);
  }
  return bitmap;
}

/// Reads a PNG file's rows one after the other, whatever its kind of pixels.
class PngRows {
 public:
  // libpng keeps the address of `_unread`, so the object must stay where it is; hence no copying.
  // `ReadSize` must be called once, before the first `ReadRow`.
  explicit PngRows(std::string_view bytes) : _unread(bytes) {
    png_set_read_fn(_png, &_unread, Supply);
    png_set_user_limits(_png, Bitmap::kLargestSide, Bitmap::kLargestSide);
  }
  PngRows(const PngRows&) = delete;
  PngRows& operator=(const PngRows&) = delete;
  ~PngRows() { png_destroy_read_struct(&_png, &_info, nullptr); }

  Vec2i ReadSize() {
    png_read_info(_png, _info);
    // Interlaced rows arrive in several passes, so one pass from top to bottom would not give
    // finished rows.
    if (png_get_interlace_type(_png, _info) != PNG_INTERLACE_NONE) {
      ThrowDamaged("it is interlaced");
    }
    // Together these turn palettes, greys and 16-bit channels into 8-bit RGBA, opaque where the
    // file has no alpha. They count only after the update that follows, and `ReadRow` depends on
    // them for four bytes a pixel.
    png_set_expand(_png);
    png_set_strip_16(_png);
    png_set_gray_to_rgb(_png);
    png_set_add_alpha(_png, UINT8_MAX, PNG_FILLER_AFTER);
    png_read_update_info(_png, _info);
    return {png_get_image_width(_png, _info), png_get_image_height(_png, _info)};
  }

  void ReadRow(std::span<Pixel> row) {
    png_read_row(_png, reinterpret_cast<png_bytep>(row.data()), nullptr);
  }

 private:
  [[noreturn]] static void Fail(png_structp /*png*/, const char* reason) { ThrowDamaged(reason); }

  // libpng calls this whenever it wants bytes. It takes them off the front of `_unread`, and
  // throws rather than read past the end.
  static void Supply(png_structp png, png_bytep target, std::size_t count) {
    auto& unread = *static_cast<std::string_view*>(png_get_io_ptr(png));
    if (count > unread.size()) {
      ThrowDamaged("it is cut short");
    }
    std::memcpy(target, unread.data(), count);
    unread.remove_prefix(count);
  }

  std::string_view _unread;
  png_structp _png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, nullptr);
  // Made from `_png`, so it must be declared after it.
  png_infop _info = png_create_info_struct(_png);
};

[[noreturn]] void ThrowJpegError(j_common_ptr decoder) {
  std::array<char, JMSG_LENGTH_MAX> message{};
  decoder->err->format_message(decoder, message.data());
  ThrowDamaged(message.data());
}

/// The library only warns of a file that is cut short, and fills the rest with grey.
void ThrowJpegWarning(j_common_ptr decoder, int level) {
  // Negative levels are warnings; the rest are trace messages, which are ignored.
  if (level < 0) {
    ThrowJpegError(decoder);
  }
}

Bitmap DecodeJpeg(std::string_view bytes) {
  jpeg_error_mgr errors{};
  jpeg_decompress_struct decoder{};
  decoder.err = jpeg_std_error(&errors);
  // The library's own handler would end the process. Both handlers are set before the decoder is
  // created, since that too can fail.
  errors.error_exit = ThrowJpegError;
  errors.emit_message = ThrowJpegWarning;
  jpeg_create_decompress(&decoder);
  const std::unique_ptr<jpeg_decompress_struct, decltype(&jpeg_destroy_decompress)> cleanUp(
      &decoder, jpeg_destroy_decompress);

  jpeg_mem_src(&decoder, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  jpeg_read_header(&decoder, TRUE);
  Bitmap bitmap(static_cast<int>(decoder.image_width), static_cast<int>(decoder.image_height));
  // Must stand between reading the header, which chooses a default, and starting, which fixes the
  // layout of the rows.
  decoder.out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(&decoder);
  for (int y = 0; y < bitmap.Height(); ++y) {
    auto* row = reinterpret_cast<JSAMPROW>(bitmap.Row(y).data());
    jpeg_read_scanlines(&decoder, &row, 1);
  }
  return bitmap;
}

std::string BytesOf(const std::filesystem::path& file) {
  const std::ifstream stream(file, std::ios::binary);
  if (!stream) {
    throw std::runtime_error("Cannot read " + file.string());
  }
  std::ostringstream bytes;
  // An empty file gives an empty string, which the decoders then refuse.
  bytes << stream.rdbuf();
  return std::move(bytes).str();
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
  return DecodePicture(BytesOf(file));
}

PackedBitmap DecodePremultipliedPng(std::string_view bytes) {
  PngRows rows(bytes);
  const Vec2i size = rows.ReadSize();
  PackedBitmap picture;
  // The same single row is filled again for each line, so the picture never lies unpacked in
  // memory.
  Bitmap row(size.x, 1);
  for (int y = 0; y < size.y; ++y) {
    rows.ReadRow(row.Pixels());
    row.Premultiply();
    picture.AddRow(row.Pixels());
  }
  picture.ShrinkToFit();
  return picture;
}

PackedBitmap ReadPremultipliedPng(const std::filesystem::path& file) {
  return DecodePremultipliedPng(BytesOf(file));
}

std::string EncodePng(const Bitmap& bitmap) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = bitmap.Width();
  image.height = bitmap.Height();
  image.format = PNG_FORMAT_RGBA;
  // An upper bound for the buffer. Writing replaces it with the true size, to which the result is
  // then cut.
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
  // Closing writes out what is still buffered, so a full disk shows in the check below, before the
  // rename can replace a good file.
  stream.close();
  if (!stream) {
    throw std::runtime_error("Cannot write " + file.string());
  }
  std::filesystem::rename(unfinished, file);
}

}  // namespace engine
