/*
 * Lays pictures out in a nearly square grid, filled row by row, with cells measured by the first
 * picture.
 */
#include "view/ContactSheet.h"

#include <cmath>

namespace view {
namespace {

using engine::Bitmap;
using engine::Pixel;

constexpr int kWidestSheet = 2000;
constexpr int kGap = 4;
constexpr Pixel kPaper{255, 255, 255, 255};

int DividedUp(int number, int divisor) {
  return (number + divisor - 1) / divisor;
}

}  // namespace

Bitmap LayOut(const std::vector<Bitmap>& pictures) {
  // At least one picture is needed: `at(0)` throws on an empty list.
  const Bitmap& first = pictures.at(0);
  const int count = static_cast<int>(pictures.size());
  if (count == 1) {
    return first;
  }
  const int columns = static_cast<int>(std::ceil(std::sqrt(count)));
  // Rounded up, so nine pictures 1280 wide in three columns, 3840 in all, are shrunk by 2.
  const int factor = DividedUp(columns * first.Width(), kWidestSheet);
  const int stepX = (first.Width() / factor) + kGap;
  const int stepY = (first.Height() / factor) + kGap;
  Bitmap sheet((columns * stepX) - kGap, (DividedUp(count, columns) * stepY) - kGap, kPaper);
  for (int index = 0; index < count; ++index) {
    sheet.Paste(pictures[index].Shrunk(factor), index % columns * stepX, index / columns * stepY);
  }
  return sheet;
}

}  // namespace view
