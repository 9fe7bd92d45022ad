/*
 * Keeps a picture as runs of equal pixels and works on it a row at a time. Rows enter through
 * `AddRow`, which packs them onto the end of one shared block and notes where they stop; `RunsOf`
 * finds them again from those ends. Pasting and shrinking build a second picture in the same way,
 * so neither unpacks the whole of the first.
 */
#include "engine/graphics/PackedBitmap.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace engine {
namespace {

constexpr int kLongestRun = UINT8_MAX;

/// What one old row or column gives to one new one.
struct Share {
  int from = 0;
  int to = 0;
  float weight = 0;
};

/// In order. Along a side of `oldLength * newLength` steps, the edges of both kinds fall on steps.
std::vector<Share> SharesAlong(int oldLength, int newLength) {
  std::vector<Share> shares;
  // From 3 to 2 there are 6 steps: old edges fall on multiples of 2, new ones on multiples of 3.
  // The shares are 0 to 0 with 2/3, 1 to 0 with 1/3, 1 to 1 with 1/3 and 2 to 1 with 2/3, so the
  // weights for each new one add up to 1.
  for (int step = 0; step < oldLength * newLength;) {
    const int from = step / newLength;
    const int to = step / oldLength;
    const int end = std::min((from + 1) * newLength, (to + 1) * oldLength);
    shares.push_back({from, to, static_cast<float>(end - step) / static_cast<float>(oldLength)});
    step = end;
  }
  return shares;
}

void Narrow(std::span<const Vec4> wide, std::span<const Share> columns, std::span<Pixel> row) {
  constexpr float kRounding = 0.5F;
  auto column = columns.begin();
  for (int x = 0; x < std::ssize(row); ++x) {
    // Conversion to bytes cuts off the fraction, so starting at a half rounds to the nearest.
    Vec4 sum(kRounding);
    // `column` moves on through the whole row and never goes back, which relies on the shares
    // being in order.
    for (; column != columns.end() && column->to == x; ++column) {
      sum += wide[column->from] * column->weight;
    }
    const glm::vec<4, std::uint8_t> mean(sum);
    row[x] = {mean[0], mean[1], mean[2], mean[3]};
  }
}

}  // namespace

PackedBitmap::PackedBitmap(const Bitmap& bitmap) {
  _rowEnds.reserve(bitmap.Height());
  for (int y = 0; y < bitmap.Height(); ++y) {
    AddRow(bitmap.Row(y));
  }
  ShrinkToFit();
}

void PackedBitmap::AddRow(std::span<const Pixel> pixels) {
  _width = static_cast<int>(pixels.size());
  Pack(pixels, _runs);
  _rowEnds.push_back(static_cast<std::uint32_t>(_runs.size()));
}

void PackedBitmap::ShrinkToFit() {
  _runs.shrink_to_fit();
  _rowEnds.shrink_to_fit();
}

/// Adds to `runs`.
void PackedBitmap::Pack(std::span<const Pixel> pixels, std::vector<Run>& runs) {
  for (auto start = pixels.begin(); start != pixels.end();) {
    // A length must fit in a byte, so 600 equal pixels become runs of 255, 255 and 90.
    const auto longest = start + std::min<std::ptrdiff_t>(kLongestRun, pixels.end() - start);
    const auto end = std::find_if(start, longest, [first = *start](Pixel pixel) {
      return std::bit_cast<std::uint32_t>(pixel) != std::bit_cast<std::uint32_t>(first);
    });
    runs.push_back({*start, static_cast<std::uint8_t>(end - start)});
    start = end;
  }
}

std::span<const PackedBitmap::Run> PackedBitmap::RunsOf(int y) const {
  // `at` throws for a row that does not exist, before the unchecked look at the row above.
  const std::uint32_t end = _rowEnds.at(y);
  const std::uint32_t start = y == 0 ? 0 : _rowEnds[y - 1];
  return std::span(_runs).subspan(start, end - start);
}

void PackedBitmap::UnpackRow(int y, std::span<Pixel> pixels) const {
  auto next = pixels.begin();
  for (const Run run : RunsOf(y)) {
    next = std::fill_n(next, run.length, run.pixel);
  }
}

Bitmap PackedBitmap::Unpacked() const {
  Bitmap bitmap(Size().x, Size().y);
  for (int y = 0; y < Size().y; ++y) {
    UnpackRow(y, bitmap.Row(y));
  }
  return bitmap;
}

void PackedBitmap::Paste(const Bitmap& source, int x, int y) {
  CheckPasteFits(source, x, y, Size().x, Size().y);
  PackedBitmap result;
  result._width = _width;
  result._runs.reserve(_runs.size());
  result._rowEnds.reserve(_rowEnds.size());
  std::vector<Pixel> row(_width);
  for (int line = 0; line < Size().y; ++line) {
    // Rows that the source does not touch are copied as runs, but their ends are counted anew,
    // since a changed row above may have more or fewer runs.
    if (line < y || line >= y + source.Height()) {
      const std::span<const Run> runs = RunsOf(line);
      result._runs.insert(result._runs.end(), runs.begin(), runs.end());
      result._rowEnds.push_back(static_cast<std::uint32_t>(result._runs.size()));
      continue;
    }
    UnpackRow(line, row);
    std::ranges::copy(source.Row(line - y), row.begin() + x);
    result.AddRow(row);
  }
  result.ShrinkToFit();
  *this = std::move(result);
}

PackedBitmap PackedBitmap::Premultiplied() const {
  PackedBitmap result = *this;
  for (Run& run : result._runs) {
    // Lengths stay as they are, so `_rowEnds` still holds; neighbours that become equal are not
    // joined.
    run.pixel = engine::Premultiplied(run.pixel);
  }
  return result;
}

PackedBitmap PackedBitmap::ShrunkTo(Vec2i size) const {
  const std::vector<Share> columns = SharesAlong(Size().x, size.x);
  const std::vector<Share> rows = SharesAlong(Size().y, size.y);
  PackedBitmap result;
  result._rowEnds.reserve(size.y);
  std::vector<Vec4> sums;
  std::vector<Pixel> pixels(size.x);
  auto row = rows.begin();
  for (int y = 0; y < size.y; ++y) {
    sums.assign(_width, Vec4(0));
    for (; row != rows.end() && row->to == y; ++row) {
      Accumulate(row->from, row->weight, sums);
    }
    Narrow(sums, columns, pixels);
    result.AddRow(pixels);
  }
  result.ShrinkToFit();
  return result;
}

std::size_t PackedBitmap::HeldBytes() const {
  return _runs.capacity() * sizeof(Run) + _rowEnds.capacity() * sizeof(std::uint32_t);
}

void PackedBitmap::Accumulate(int y, float weight, std::span<Vec4> sums) const {
  for (const auto [pixel, length] : RunsOf(y)) {
    if (pixel != Pixel()) {
      const Vec4 share = Vec4(pixel.r, pixel.g, pixel.b, pixel.a) * weight;
      for (Vec4& sum : sums.first(length)) {
        sum += share;
      }
    }
    // Moves past the run even when it added nothing, to keep `sums` level with the row.
    sums = sums.subspan(length);
  }
}

}  // namespace engine
