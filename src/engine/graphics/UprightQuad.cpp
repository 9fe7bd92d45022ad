/*
 * Recognises four corners that form an axis-aligned rectangle with evenly changing contents, and
 * cuts smaller quads out of it. Both forms of Of end in the same two checks, and only corners that
 * pass reach the constructor. Over and At rely on those checks: they divide by the width and
 * height and work out every value from three corners.
 */
#include "engine/graphics/UprightQuad.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

using ScreenVertex = DrawList::ScreenVertex;

// Compares the indices relative to the first one, so a quad may start at any vertex of the list.
bool IsAQuadsOrder(std::span<const std::uint32_t> indices) {
  if (indices.size() != DrawList::kQuadOrder.size()) {
    return false;
  }
  for (std::size_t index = 0; index < indices.size(); ++index) {
    if (indices[index] != indices[0] + static_cast<std::uint32_t>(DrawList::kQuadOrder.at(index))) {
      return false;
    }
  }
  return true;
}

// The first edge must be horizontal: (0,0), (1,0), (1,1), (0,1) passes, while the same square
// starting with its vertical edge does not. Width and height must differ from zero because At
// divides by them.
bool IsUpright(const std::array<ScreenVertex, 4>& corners) {
  const auto at = [&](int corner) { return corners.at(static_cast<std::size_t>(corner)).position; };
  return at(0).y == at(1).y && at(1).x == at(2).x && at(2).y == at(3).y && at(3).x == at(0).x &&
         at(0).x != at(1).x && at(0).y != at(3).y;
}

// Across a rectangle, what changes evenly is as much at two opposite corners together as at the
// other two.
bool ChangesEvenly(const std::array<ScreenVertex, 4>& corners) {
  // At never reads the third corner, so that corner has to follow from the others. Reds of 0, 100,
  // 150 and 50 pass, as 0 + 150 equals 100 + 50. The channel sums are ints and can't overflow a
  // byte.
  const auto& [a, b, c, d] = corners;
  const auto sums = [](const Pixel& first, const Pixel& second) {
    return std::array{first.r + second.r, first.g + second.g, first.b + second.b,
                      first.a + second.a};
  };
  return a.uv + c.uv == b.uv + d.uv && sums(a.color, c.color) == sums(b.color, d.color) &&
         a.grey + c.grey == b.grey + d.grey;
}

// The differences are ints and may be negative. From 100, with 200 across, 50 up and a share of
// one half each way, the result is 100 + 50 - 25 = 125.
std::uint8_t ChannelAt(std::uint8_t from, std::uint8_t across, std::uint8_t up, Vec2 share) {
  const float value = static_cast<float>(from) + (share.x * static_cast<float>(across - from)) +
                      (share.y * static_cast<float>(up - from));
  return static_cast<std::uint8_t>(std::clamp(std::round(value), 0.0F, 255.0F));
}

}  // namespace

std::optional<UprightQuad> UprightQuad::Of(std::span<const ScreenVertex> vertices,
                                           std::span<const std::uint32_t> indices) {
  // The size is tested before indices[0] is read. With 8 vertices a quad may start at 4, whose
  // last corner is 7, but not at 5.
  if (!IsAQuadsOrder(indices) || indices[0] + 3 >= vertices.size()) {
    return std::nullopt;
  }
  return Of(vertices.subspan(indices[0]).first<4>());
}

std::optional<UprightQuad> UprightQuad::Of(std::span<const ScreenVertex, 4> corners) {
  std::array<ScreenVertex, 4> copied;
  std::ranges::copy(corners, copied.begin());
  if (!IsUpright(copied) || !ChangesEvenly(copied)) {
    return std::nullopt;
  }
  return UprightQuad(copied);
}

UprightQuad::UprightQuad(const std::array<ScreenVertex, 4>& corners)
    : _corners(corners),
      _area{glm::min(corners[0].position, corners[2].position),
            glm::max(corners[0].position, corners[2].position)} {}

std::array<ScreenVertex, 4> UprightQuad::Over(const Rect& part) const {
  const Vec2 start = _corners[0].position;
  const Vec2 end = _corners[2].position;
  // The first corner may lie on any side, so a mirrored quad keeps its direction. If x runs from
  // 100 to 0 and the part spans 20 to 60, the new quad runs from 60 to 20.
  const float fromX = start.x <= end.x ? part.min.x : part.max.x;
  const float toX = start.x <= end.x ? part.max.x : part.min.x;
  const float fromY = start.y <= end.y ? part.min.y : part.max.y;
  const float toY = start.y <= end.y ? part.max.y : part.min.y;
  return {At({fromX, fromY}), At({toX, fromY}), At({toX, toY}), At({fromX, toY})};
}

UprightQuad::ScreenVertex UprightQuad::At(Vec2 at) const {
  const ScreenVertex& from = _corners[0];
  const ScreenVertex& across = _corners[1];
  const ScreenVertex& up = _corners[3];
  // Shares are measured from the first corner: in that mirrored quad x = 60 gives (60 - 100) / (0
  // - 100) = 0.4.
  const Vec2 share((at.x - from.position.x) / (across.position.x - from.position.x),
                   (at.y - from.position.y) / (up.position.y - from.position.y));
  const auto channel = [&](std::uint8_t Pixel::* part) {
    return ChannelAt(from.color.*part, across.color.*part, up.color.*part, share);
  };
  return {.position = at,
          .uv = from.uv + (share.x * (across.uv - from.uv)) + (share.y * (up.uv - from.uv)),
          .color = {channel(&Pixel::r), channel(&Pixel::g), channel(&Pixel::b), channel(&Pixel::a)},
          .grey = from.grey + (share.x * (across.grey - from.grey)) +
                  (share.y * (up.grey - from.grey))};
}

}  // namespace engine
