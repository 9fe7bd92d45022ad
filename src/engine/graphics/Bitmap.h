#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

/// One pixel. Its colour is not multiplied by its alpha unless its owner says so.
struct Pixel {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  bool operator==(const Pixel&) const = default;
};

/// Its colour multiplied by its alpha.
Pixel Premultiplied(Pixel pixel);

/// A picture in memory, the top row first. A plain value, so that workers can make one.
class Bitmap {
 public:
  static constexpr int kLargestSide = 8192;
  static constexpr std::int64_t kMostPixels = std::int64_t{4096} * 4096;

  Bitmap() = default;
  /// Throws when the size is negative or over the limits above.
  Bitmap(int width, int height, Pixel fill = {});

  int Width() const { return _width; }
  int Height() const { return _height; }
  bool IsEmpty() const { return _pixels.empty(); }

  Pixel& At(int x, int y) { return _pixels.at(IndexOf(x, y)); }
  const Pixel& At(int x, int y) const { return _pixels.at(IndexOf(x, y)); }
  std::span<Pixel> Row(int y) { return Pixels().subspan(IndexOf(0, y), _width); }
  std::span<const Pixel> Row(int y) const { return Pixels().subspan(IndexOf(0, y), _width); }
  std::span<Pixel> Pixels() { return _pixels; }
  std::span<const Pixel> Pixels() const { return _pixels; }

  /// Replaces the pixels under `source`, whose top left goes to (x, y). Throws unless it fits.
  void Paste(const Bitmap& source, int x, int y);
  /// Each square of `factor` by `factor` pixels averaged into one; a remainder is cut off.
  Bitmap Shrunk(int factor) const;
  void FlipVertically();
  /// Multiplies colour by alpha, the form in which filtering leaves no dark fringes.
  void Premultiply();

 private:
  std::size_t IndexOf(int x, int y) const { return (static_cast<std::size_t>(y) * _width) + x; }

  int _width = 0;
  int _height = 0;
  std::vector<Pixel> _pixels;
};

/// Throws unless `source`, with its top left at (x, y), lies inside a picture of that size.
void CheckPasteFits(const Bitmap& source, int x, int y, int width, int height);

}  // namespace engine
