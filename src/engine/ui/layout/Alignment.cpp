/*
 * Turns alignment names and padding nodes into numbers for layout.
 */
#include "engine/ui/layout/Alignment.h"

#include "engine/content/Codec.h"

namespace engine {

Vec2 PointOf(Align align) {
  constexpr int kColumns = 3;
  const int column = static_cast<int>(align) % kColumns;
  const int row = static_cast<int>(align) / kColumns;
  // Rows count from the top but y from the bottom: `Right` is 5, so column 2, row 1, giving (1,
  // 0.5).
  return Vec2(column, 2 - row) * 0.5F;
}

Padding Padding::Read(const Node& node) {
  if (node.IsList() && node.Items().size() == 2) {
    const auto pair = ReadValue<Vec2>(node);
    return {pair.x, pair.y, pair.x, pair.y};
  }
  const auto edges = ReadValue<Vec4>(node);
  return {edges[0], edges[1], edges[2], edges[3]};
}

}  // namespace engine
