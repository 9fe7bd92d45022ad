/*
 * Stores pixels row by row in one vector and edits them with whole-number arithmetic that rounds
 * to nearest. The constructor bounds the size, and the other methods work through `Row` or the
 * whole vector.
 */
#include "engine/graphics/Bitmap.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

constexpr int kOpaque = 255;

// Adding half the divisor rounds instead of truncating: 100 at alpha 130 is 13127 / 255 = 51,
// where plain division gives 50.
std::uint8_t Scaled(std::uint8_t channel, std::uint8_t alpha) {
  return static_cast<std::uint8_t>(((channel * alpha) + (kOpaque / 2)) / kOpaque);
}

struct ChannelSums {
  int r = 0;
  int g = 0;
  int b = 0;
  int a = 0;

  void Add(Pixel pixel) {
    r += pixel.r;
    g += pixel.g;
    b += pixel.b;
    a += pixel.a;
  }

  Pixel Mean(int count) const {
    const auto mean = [count](int sum) {
      return static_cast<std::uint8_t>((sum + (count / 2)) / count);
    };
    return {mean(r), mean(g), mean(b), mean(a)};
  }
};

}  // namespace

Pixel Premultiplied(Pixel pixel) {
  if (pixel.a == kOpaque) {
    return pixel;
  }
  return {Scaled(pixel.r, pixel.a), Scaled(pixel.g, pixel.a), Scaled(pixel.b, pixel.a), pixel.a};
}

Bitmap::Bitmap(int width, int height, Pixel fill) : _width(width), _height(height) {
  // Both limits count: 8192x2048 is just allowed, 8192x8192 is not. A side of zero passes and
  // gives an empty picture.
  const bool sidesFit = std::min(width, height) >= 0 && std::max(width, height) <= kLargestSide;
  if (!sidesFit || std::int64_t{width} * height > kMostPixels) {
    throw std::runtime_error(fmt::format("A picture of {}x{} pixels is too large", width, height));
  }
  _pixels.assign(IndexOf(0, height), fill);
}

void CheckPasteFits(const Bitmap& source, int x, int y, int width, int height) {
  // Subtracting on the right keeps a huge `x` from overflowing. A source wider than the target
  // makes that side negative, so no `x` passes.
  if (x < 0 || y < 0 || x > width - source.Width() || y > height - source.Height()) {
    throw std::out_of_range("The pasted picture does not fit");
  }
}

void Bitmap::Paste(const Bitmap& source, int x, int y) {
  // Checked before the first row is copied, so a refused paste changes nothing.
  CheckPasteFits(source, x, y, _width, _height);
  for (int row = 0; row < source._height; ++row) {
    std::ranges::copy(source.Row(row), Row(y + row).begin() + x);
  }
}

// `factor` must be at least 1. A 10x7 picture shrunk by 3 becomes 3x2, without its last column and
// row.
Bitmap Bitmap::Shrunk(int factor) const {
  Bitmap small(_width / factor, _height / factor);
  const int count = factor * factor;
  std::vector<ChannelSums> sums;
  for (int y = 0; y < small._height; ++y) {
    sums.assign(small._width, {});
    for (int row = y * factor; row < (y + 1) * factor; ++row) {
      auto pixel = Row(row).begin();
      // The iterator runs on from one sum to the next, so each takes the following `factor` pixels
      // of the row.
      for (ChannelSums& sum : sums) {
        for (int column = 0; column < factor; ++column) {
          sum.Add(*pixel++);
        }
      }
    }
    std::ranges::transform(sums, small.Row(y).begin(),
                           [count](const ChannelSums& sum) { return sum.Mean(count); });
  }
  return small;
}

void Bitmap::FlipVertically() {
  // Stops halfway, or the rows would be swapped back; an odd middle row stays.
  for (int y = 0; y < _height / 2; ++y) {
    std::ranges::swap_ranges(Row(y), Row(_height - 1 - y));
  }
}

// Nothing records that this was done, and a second call darkens the colours again.
void Bitmap::Premultiply() {
  for (Pixel& pixel : _pixels) {
    pixel = Premultiplied(pixel);
  }
}

}  // namespace engine
