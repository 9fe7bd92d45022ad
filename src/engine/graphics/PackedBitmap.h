#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Vectors.h"
#include "engine/graphics/Bitmap.h"

namespace engine {

/// A picture as runs of equal pixels. A drawing takes about a tenth of the memory so, and gets from
/// its file to the display, at any size, without ever being unpacked whole.
class PackedBitmap {
 public:
  PackedBitmap() = default;
  explicit PackedBitmap(const Bitmap& bitmap);

  Vec2i Size() const { return {_width, _rowEnds.size()}; }

  /// Below the others, which are as long.
  void AddRow(std::span<const Pixel> pixels);
  /// Gives back what adding rows kept spare, once there are no more to add.
  void ShrinkToFit();
  /// Fills `pixels`, which is as long as a row.
  void UnpackRow(int y, std::span<Pixel> pixels) const;
  Bitmap Unpacked() const;

  /// Replaces the pixels under `source`, whose top left goes to (x, y). Throws unless it fits.
  void Paste(const Bitmap& source, int x, int y);
  /// With colour multiplied by alpha.
  PackedBitmap Premultiplied() const;

  /// At a size that is no larger. Each pixel is the mean of the area that it covers.
  PackedBitmap ShrunkTo(Vec2i size) const;

  /// The memory that its pixels take.
  std::size_t HeldBytes() const;

 private:
  /// Five bytes: most runs are short, where drawings are smooth.
  struct Run {
    Pixel pixel;
    std::uint8_t length = 0;
  };

  std::span<const Run> RunsOf(int y) const;
  void Accumulate(int y, float weight, std::span<Vec4> sums) const;
  static void Pack(std::span<const Pixel> pixels, std::vector<Run>& runs);

  int _width = 0;
  /// The rows one after another, in one block: a page has a thousand of them.
  std::vector<Run> _runs;
  /// Where each row's runs end.
  std::vector<std::uint32_t> _rowEnds;
};

}  // namespace engine
