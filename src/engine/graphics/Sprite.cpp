#include "engine/graphics/Sprite.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

#include "engine/content/Assets.h"
#include "engine/graphics/DrawList.h"

namespace engine {
namespace {

/// Texels of the empty space around a part that are drawn with it. Without them its edge would be
/// cut by the triangles' own edge, which is jagged.
constexpr float kAtlasMargin = 4;
/// More tiles than this along one side can only be a mistake in a size.
constexpr float kMostTiles = 256;
/// Shown smaller than this, a picture may be read from a copy whose filtering reaches further than
/// the baker looked around each piece of its cover.
constexpr float kMostTexelsPerPixelCovered = 2;
/// Smaller pieces would cost more in triangles than they save in pixels.
constexpr float kLeastPixelsAPiece = 16 * 16;

Rect Grown(const Rect& rect, Vec2 fraction) {
  const Vec2 growth = rect.Size() * fraction;
  return {rect.min - growth, rect.max + growth};
}

/// The four lines each way that cut a rectangle into nine.
std::array<Vec2, 4> Cuts(const Rect& rect, Vec2 before, Vec2 after) {
  return {rect.min, rect.min + before, rect.max - after, rect.max};
}

Rect Cell(const std::array<Vec2, 4>& cuts, int column, int row) {
  return {{cuts.at(column).x, cuts.at(row).y}, {cuts.at(column + 1).x, cuts.at(row + 1).y}};
}

Rect Band(const Rect& rect, float bottom, float top) {
  return {{rect.min.x, bottom}, {rect.max.x, top}};
}

Color ToColor(Pixel pixel) {
  constexpr float kLargest = UINT8_MAX;
  return {pixel.r / kLargest, pixel.g / kLargest, pixel.b / kLargest, pixel.a / kLargest};
}

/// A plain end is one colour, which may be clear or opaque.
void DrawPlainEnd(DrawList& list, const Rect& area, Color end, Color color) {
  if (end.a >= 1) {
    list.AddSolidQuad(nullptr, area, DrawList::kWholeTexture, color * end);
  } else if (end.a > 0) {
    list.AddQuad(nullptr, area, DrawList::kWholeTexture, color * end);
  }
}

/// Up to the edges.
bool IsEveryTexelOpaque(const SheetPart& part) {
  if (part.shade) {
    return std::ranges::all_of(*part.shade,
                               [](const ShadeStop& stop) { return stop.color.a >= 1; });
  }
  if (!part.cover || !std::ranges::all_of(*part.cover, &CoverPiece::solid)) {
    return false;
  }
  // No piece overlaps another, so the solid ones cover it all when they add up to it.
  const Rect whole{Vec2(), part.uv.Size() * part.texture->Size()};
  float area = 0;
  for (const CoverPiece& piece : *part.cover) {
    area += piece.texels.Intersection(whole).Area();
  }
  return std::abs(area - whole.Area()) < 1;
}

}  // namespace

Ref<Sprite> Sprite::Load(const std::string& address) {
  const std::size_t mark = address.find('#');
  const std::string partName = mark == std::string::npos ? "" : address.substr(mark + 1);
  return Make<Sprite>(Assets::Load<SpriteSheet>(address.substr(0, mark)), partName);
}

Sprite::Sprite(const Ref<Texture>& texture, Vec2 pivot) {
  _part.texture = texture;
  _part.uv = DrawList::kWholeTexture;
  _part.bounds = Rect::FromSize(-pivot * texture->Size(), texture->Size());
  SetName(texture->Name());
}

Sprite::Sprite(Ref<SpriteSheet> sheet, std::string_view partName)
    : _sheet(std::move(sheet)),
      _part(_sheet->Part(partName)),
      _isOpaque(IsEveryTexelOpaque(_part)) {}

Rect Sprite::BoundsInUnits() const {
  return {_part.bounds.min / kPixelsPerUnit, _part.bounds.max / kPixelsPerUnit};
}

void Sprite::Draw(DrawList& list, const Rect& area, Color color) const {
  if (_part.plain.AreCut()) {
    DrawWithPlainEnds(list, area, color, 1);
    return;
  }
  if (_part.shade) {
    DrawShade(list, area, color);
    return;
  }
  const Texture& texture = *_part.texture;
  const Vec2 margin = texture.IsAtlas() ? kAtlasMargin / (Uv().Size() * texture.Size()) : Vec2();
  if (const auto& cover = CoverFor(list, area, color); IsCoverWorthIt(list, area, cover.get())) {
    DrawCover(list, Grown(area, margin), Grown(Uv(), margin), color, *cover);
  } else {
    list.AddQuad(_part.texture, Grown(area, margin), Grown(Uv(), margin), color);
  }
}

void Sprite::DrawSliced(DrawList& list, const Rect& area, Color color, float unitsPerPixel) const {
  if (area.IsEmpty()) {
    return;
  }
  const Vec2 before(_part.border[0], _part.border[3]);
  const Vec2 after(_part.border[2], _part.border[1]);
  // Both ways alike, so that round corners stay round.
  const Vec2 room = area.Size() / glm::max(before + after, Vec2(1));
  const float thickness = std::min({unitsPerPixel, room.x, room.y});
  const Vec2 uvPerPixel = Uv().Size() / Size();
  const std::array<Vec2, 4> cuts = Cuts(area, before * thickness, after * thickness);
  const std::array<Vec2, 4> uvCuts = Cuts(Uv(), before * uvPerPixel, after * uvPerPixel);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      if (const Rect cell = Cell(cuts, column, row); !cell.IsEmpty()) {
        list.AddQuad(_part.texture, cell, Cell(uvCuts, column, row), color);
      }
    }
  }
}

void Sprite::DrawTiled(DrawList& list, const Rect& area, Color color, float unitsPerPixel) const {
  const Vec2 tileSize = Size() * unitsPerPixel;
  const Vec2 tiles = area.Size() / tileSize;
  if (_part.plain.AreCut()) {
    DrawWithPlainEnds(list, area, color, tiles.x);
    return;
  }
  if (!_part.texture->IsAtlas()) {
    list.AddQuad(_part.texture, area, {Vec2(), tiles}, color);
    return;
  }
  const Vec2i count = glm::ceil(glm::min(tiles, Vec2(kMostTiles)));
  for (int row = 0; row < count.y; ++row) {
    for (int column = 0; column < count.x; ++column) {
      const Vec2 index(column, row);
      const Vec2 shown = glm::min(tiles - index, Vec2(1));
      list.AddQuad(_part.texture, Rect::FromSize(area.min + index * tileSize, shown * tileSize),
                   Rect::FromSize(Uv().min, shown * Uv().Size()), color);
    }
  }
}

void Sprite::DrawWithPlainEnds(DrawList& list, const Rect& area, Color color,
                               float timesAcross) const {
  const PlainEnds& plain = _part.plain;
  const float drawnScale = area.Height() / Size().y;
  const float bodyBottom = area.min.y + (plain.bottom * drawnScale);
  const float bodyTop = area.max.y - (plain.top * drawnScale);
  const float rowsV = plain.rows / _part.texture->Size().y;
  Rect uv = Uv();
  uv.max.x = uv.min.x + (uv.Width() * timesAcross);
  const float bodyBottomV = uv.min.y + (plain.bottom > 0 ? rowsV : 0);
  const float bodyTopV = uv.max.y - (plain.top > 0 ? rowsV : 0);
  if (plain.bottom > 0) {
    DrawPlainEnd(list, Band(area, area.min.y, bodyBottom), plain.bottomColor, color);
  }
  const Rect body = Band(area, bodyBottom, bodyTop);
  const Rect bodyUv = Band(uv, bodyBottomV, bodyTopV);
  const auto& cover = CoverFor(list, body, color);
  if (timesAcross == 1 && IsCoverWorthIt(list, area, cover.get())) {
    DrawCover(list, body, bodyUv, color, *cover);
  } else {
    list.AddQuad(_part.texture, body, bodyUv, color);
  }
  if (plain.top > 0) {
    DrawPlainEnd(list, Band(area, bodyTop, area.max.y), plain.topColor, color);
  }
}

void Sprite::DrawShade(DrawList& list, const Rect& area, Color color) const {
  const Shade& shade = *_part.shade;
  const auto height = [&](const ShadeStop& stop) {
    return area.max.y - (stop.offset * area.Height());
  };
  for (std::size_t index = 1; index < shade.size(); ++index) {
    const ShadeStop& above = shade[index - 1];
    const ShadeStop& below = shade[index];
    const Color top = color * above.color;
    const Color bottom = color * below.color;
    const std::array<Vertex, 4> corners{{{{area.min.x, height(below)}, {}, bottom},
                                         {{area.max.x, height(below)}, {}, bottom},
                                         {{area.max.x, height(above)}, {}, top},
                                         {{area.min.x, height(above)}, {}, top}}};
    list.AddSolidQuads(nullptr, corners);
  }
}

const std::shared_ptr<const Cover>& Sprite::CoverFor(const DrawList& list, const Rect& area,
                                                     Color color) const {
  if (_part.blended && !list.PaintsOpaque(_part.texture, color, area)) {
    return _part.blended;
  }
  return _part.cover;
}

// Turned, the corner of one piece that meets the side of another may round to either side of it,
// and leave a pixel unpainted.
bool Sprite::IsCoverWorthIt(const DrawList& list, const Rect& area, const Cover* cover) const {
  if (cover == nullptr || !list.IsUpright()) {
    return false;
  }
  const Vec2 texels = Uv().Size() * _part.texture->Size();
  const Vec2 pixels = glm::abs(area.Size()) * list.PixelsPerUnit();
  const auto pieces = static_cast<float>(cover->size());
  return glm::all(glm::lessThanEqual(texels, pixels * kMostTexelsPerPixelCovered)) &&
         pixels.x * pixels.y >= pieces * kLeastPixelsAPiece;
}

void Sprite::DrawCover(DrawList& list, const Rect& area, const Rect& uv, Color color,
                       const Cover& cover) const {
  // Texels count y downwards from the picture's top, texture coordinates upwards.
  const Vec2 topLeft(Uv().min.x, Uv().max.y);
  const Vec2 uvPerTexel = Vec2(1, -1) / _part.texture->Size();
  const Vec2 scale = area.Size() / uv.Size();
  const auto place = [&](Vec2 at) { return area.min + ((at - uv.min) * scale); };
  // Plain pieces make a batch of their own, which is worth it only where it is painted opaque. They
  // come first, so a cover without one at its front has none.
  const bool hasPlain = !cover.empty() && cover.front().plain;
  const bool paintsPlain = hasPlain && list.PaintsOpaque(nullptr, color, area);
  for (const CoverPiece& piece : cover) {
    const Vec2 from = topLeft + (piece.texels.min * uvPerTexel);
    const Vec2 to = topLeft + (piece.texels.max * uvPerTexel);
    const Rect pieceUv{glm::max(Vec2(from.x, to.y), uv.min), glm::min(Vec2(to.x, from.y), uv.max)};
    if (pieceUv.IsEmpty()) {
      continue;
    }
    const Rect pieceArea{place(pieceUv.min), place(pieceUv.max)};
    if (piece.plain && paintsPlain) {
      list.AddSolidQuad(nullptr, pieceArea, pieceUv, color * ToColor(*piece.plain));
    } else if (piece.solid) {
      list.AddSolidQuad(_part.texture, pieceArea, pieceUv, color);
    } else {
      list.AddQuad(_part.texture, pieceArea, pieceUv, color);
    }
  }
}

}  // namespace engine
