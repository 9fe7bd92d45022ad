#include "engine/graphics/DrawList.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <optional>
#include <ranges>
#include <span>
#include <vector>

#include "engine/core/Maths.h"
#include "engine/graphics/ColumnCover.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Texture.h"
#include "engine/graphics/UprightQuad.h"

namespace engine {
namespace {

constexpr float kHalfPixel = 0.5F;
/// Each opaque batch is a draw call more than blending its pieces with the rest of their picture.
/// The first, which lie furthest back, are mostly the largest: a landscape's layers, each a batch
/// of plain colours and one read from its page.
constexpr std::size_t kMostOpaqueBatches = 12;
/// How many batches a piece may be painted before, where they cover none of it. Each that it
/// passes costs a test, and moves the indices after it.
constexpr std::size_t kBatchesLookedBack = 4;
/// A software driver spends about as much on a triangle as on this many pixels, so a piece is cut
/// to what shows of it only where that leaves out more.
constexpr float kPixelsATriangle = 250;
/// Rounding must not make a picture that is shown once wrap around at its edge.
constexpr float kRepeatTolerance = 0.001F;

// Rounds half up, as std::lround does, which is a call to the maths library. The sum is exact in
// double precision.
std::uint8_t ToByte(float channel) {
  constexpr double kHalf = 0.5;
  return static_cast<std::uint8_t>(static_cast<double>(Clamp01(channel) * UINT8_MAX) + kHalf);
}

Pixel Premultiplied(Color color) {
  const float alpha = Clamp01(color.a);
  return {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha), ToByte(alpha)};
}

std::array<Vertex, 4> Corners(const Rect& area, const Rect& uv, Color color) {
  return {{{area.min, uv.min, color},
           {{area.max.x, area.min.y}, {uv.max.x, uv.min.y}, color},
           {area.max, uv.max, color},
           {{area.min.x, area.max.y}, {uv.min.x, uv.max.y}, color}}};
}

bool Repeats(std::span<const DrawList::ScreenVertex> vertices, int axis) {
  return std::ranges::any_of(vertices, [axis](const DrawList::ScreenVertex& vertex) {
    return vertex.uv[axis] < -kRepeatTolerance || vertex.uv[axis] > 1 + kRepeatTolerance;
  });
}

Rect Bounds(std::span<const DrawList::ScreenVertex> vertices) {
  Rect bounds{Vec2(kInfinity), Vec2(-kInfinity)};
  for (const DrawList::ScreenVertex& vertex : vertices) {
    bounds = bounds.Including(vertex.position);
  }
  return bounds;
}

/// Whether the centre of some pixel lies inside both, which is what painting either would cover:
/// rectangles that meet along a side, or overlap by a rounding error, share none.
bool SharePixels(const Rect& a, const Rect& b) {
  const Rect both = a.Intersection(b);
  const auto holdsACentre = [&](int axis) {
    return std::ceil(both.min[axis] - kHalfPixel) + kHalfPixel < both.max[axis];
  };
  return holdsACentre(0) && holdsACentre(1);
}

/// Whether painting `parts` in place of `whole` saves more than the triangles that they add.
bool IsWorthCutting(const Rect& whole, const std::vector<Rect>& parts, const Rect& screen) {
  float left = 0;
  for (const Rect& part : parts) {
    left += part.Intersection(screen).Area();
  }
  const float added = 2 * static_cast<float>(parts.size()) - 2;
  return whole.Intersection(screen).Area() - left > added * kPixelsATriangle;
}

void Measure(DrawList::Batch& batch, float texelsPerPixel) {
  batch.leastTexelsPerPixel = std::min(batch.leastTexelsPerPixel, texelsPerPixel);
  batch.mostTexelsPerPixel = std::max(batch.mostTexelsPerPixel, texelsPerPixel);
}

/// From each vertex to the next. Where the texture does not change along the way, no detail is
/// needed.
void MeasureEdges(std::span<const DrawList::ScreenVertex> vertices, DrawList::Batch& batch) {
  const Vec2 textureSize = batch.texture->Size();
  for (std::size_t index = 1; index < vertices.size(); ++index) {
    const DrawList::ScreenVertex& from = vertices[index - 1];
    const DrawList::ScreenVertex& to = vertices[index];
    const float pixels = glm::distance(from.position, to.position);
    if (from.uv != to.uv && pixels > 0) {
      Measure(batch, glm::length((to.uv - from.uv) * textureSize) / pixels);
    }
  }
}

/// The same along the sides of an upright rectangle, which are `pixels` long on the screen.
void MeasureSides(Vec2 pixels, const Rect& uv, DrawList::Batch& batch) {
  const Vec2 texels = glm::abs(uv.Size() * batch.texture->Size());
  for (int axis = 0; axis < 2; ++axis) {
    if (texels[axis] > 0 && pixels[axis] > 0) {
      Measure(batch, texels[axis] / pixels[axis]);
    }
  }
}

}  // namespace

void DrawList::Begin(Vec2 screenSize, Color background) {
  _screenSize = screenSize;
  _background = background;
  _vertices.clear();
  _indices.clear();
  _batches.clear();
  _opaqueBatches = 0;
  SetView({});
}

void DrawList::SetView(const Affine& worldToScreen) {
  _worldToScreen = worldToScreen;
  _localToScreen = worldToScreen;
  _clips.assign(1, Rect{Vec2(), _screenSize});
  SetMaterial(nullptr);
}

void DrawList::SetTransform(const Affine& localToWorld) {
  _localToScreen = _worldToScreen * localToWorld;
}

void DrawList::SetMaterial(const Ref<Material>& material) {
  _tint = material ? material->GetColor() : Color::White();
  _grey = material ? Clamp01(material->Grey()) : 0;
}

void DrawList::PushClip(const Rect& area) {
  _clips.push_back(_clips.back().Intersection(area.Transformed(_localToScreen)));
}

void DrawList::PopClip() {
  if (_clips.size() > 1) {
    _clips.pop_back();
  }
}

float DrawList::PixelsPerUnit() const {
  return std::max(glm::length(Vec2(_localToScreen.x)), glm::length(Vec2(_localToScreen.y)));
}

bool DrawList::IsUpright() const {
  return _localToScreen.x.y == 0 && _localToScreen.y.x == 0;
}

bool DrawList::Shows(const Rect& area) const {
  return !_clips.back().IsEmpty() && area.Transformed(_localToScreen).Overlaps(_clips.back());
}

void DrawList::AddTriangles(const Ref<Texture>& texture, std::span<const Vertex> vertices,
                            std::span<const int> indices) {
  if (!AddVisibleVertices(vertices)) {
    return;
  }
  Batch& batch = Join(texture, vertices.size(), indices, false);
  if (texture) {
    MeasureEdges(std::span(_vertices).last(vertices.size()), batch);
  }
}

void DrawList::AddQuads(const Ref<Texture>& texture, std::span<const Vertex> vertices) {
  for (; vertices.size() >= 4; vertices = vertices.subspan(4)) {
    AddTriangles(texture, vertices.first(4), kQuadOrder);
  }
}

void DrawList::AddQuad(const Ref<Texture>& texture, const Rect& area, const Rect& uv, Color color) {
  if (IsUpright()) {
    AddUprightQuad(texture, area, uv, color, false);
  } else {
    AddQuads(texture, Corners(area, uv, color));
  }
}

void DrawList::AddSolidQuad(const Ref<Texture>& texture, const Rect& area, const Rect& uv,
                            Color color) {
  if (IsUpright()) {
    AddUprightQuad(texture, area, uv, color, true);
  } else {
    AddSolidQuads(texture, Corners(area, uv, color));
  }
}

void DrawList::AddSolidQuads(const Ref<Texture>& texture, std::span<const Vertex> vertices) {
  for (; vertices.size() >= 4; vertices = vertices.subspan(4)) {
    if (AddVisibleVertices(vertices.first(4))) {
      Batch& batch = JoinQuad(texture, true);
      if (texture) {
        MeasureEdges(std::span(_vertices).last(4), batch);
      }
    }
  }
}

// A picture drawn in pieces is many of these, and many lie out of sight. Upright, two corners tell
// where one lies, and its sides how many texels a pixel reads: the same vertices and measures as
// those of the general way, for less work.
void DrawList::AddUprightQuad(const Ref<Texture>& texture, const Rect& area, const Rect& uv,
                              Color color, bool isSolid) {
  const Vec2 from = _localToScreen.Point(area.min);
  const Vec2 to = _localToScreen.Point(area.max);
  const Rect covered{glm::min(from, to), glm::max(from, to)};
  if (covered.Intersection(_clips.back()).IsEmpty()) {
    return;
  }
  const Pixel ink = Premultiplied(color * _tint);
  if (ink.a == 0) {
    return;
  }
  if (!texture && IsVeil(ink, covered)) {
    Darken(ink.a);
    return;
  }
  _vertices.emplace_back(from, uv.min, ink, _grey);
  _vertices.emplace_back(Vec2(to.x, from.y), Vec2(uv.max.x, uv.min.y), ink, _grey);
  _vertices.emplace_back(to, uv.max, ink, _grey);
  _vertices.emplace_back(Vec2(from.x, to.y), Vec2(uv.min.x, uv.max.y), ink, _grey);
  Batch& batch = JoinQuad(texture, isSolid);
  if (texture) {
    // As joined, which cuts it to the clip.
    const auto corners = std::span(_vertices).last(4);
    MeasureSides(glm::abs(corners[2].position - corners[0].position),
                 {corners[0].uv, corners[2].uv}, batch);
  }
}

// Blended premultiplied, black of alpha a leaves (1 - a) of each pixel's colour behind it. Every
// pixel of the frame so far is a sum of vertex colours and the background, each times factors that
// scaling colours leaves alone (texels, the alpha of what lies in front, the grey mix), so scaling
// those colours scales the pixel.
bool DrawList::IsVeil(Pixel ink, const Rect& covered) const {
  const Rect screen{Vec2(), _screenSize};
  const Rect centres{screen.min + kHalfPixel, screen.max - kHalfPixel};
  const auto holds = [](const Rect& outer, const Rect& inner) {
    return outer.min.x <= inner.min.x && outer.min.y <= inner.min.y && outer.max.x >= inner.max.x &&
           outer.max.y >= inner.max.y;
  };
  const bool isBlack = ink.r == 0 && ink.g == 0 && ink.b == 0;
  return isBlack && holds(_clips.back(), screen) && holds(covered, centres);
}

void DrawList::Darken(std::uint8_t alpha) {
  const int kept = UINT8_MAX - alpha;
  const auto scale = [kept](std::uint8_t& channel) {
    channel = static_cast<std::uint8_t>(((channel * kept) + (UINT8_MAX / 2)) / UINT8_MAX);
  };
  for (ScreenVertex& vertex : _vertices) {
    scale(vertex.color.r);
    scale(vertex.color.g);
    scale(vertex.color.b);
  }
  const float left = static_cast<float>(kept) / UINT8_MAX;
  _background = {_background.r * left, _background.g * left, _background.b * left, _background.a};
}

bool DrawList::PaintsOpaque(const Ref<Texture>& texture, Color color, const Rect& area) const {
  if (Premultiplied(color * _tint).a != UINT8_MAX) {
    return false;
  }
  const Batch* joined = BatchToJoin(texture, true, area.Transformed(_localToScreen));
  return joined == nullptr ? MayStartOpaqueBatch() : joined->isOpaque;
}

// The last batch takes triangles of its own kind, and an opaque one takes those to blend, which
// blending changes nothing of. One of the few before it takes them too where those after it cover
// none of them, so that a picture drawn twice side by side is two draw calls and not four.
const DrawList::Batch* DrawList::BatchToJoin(const Ref<Texture>& texture, bool isOpaque,
                                             const Rect& bounds) const {
  const auto fits = [&](const Batch& batch) {
    return batch.texture == texture && batch.clip == _clips.back() && batch.isOpaque == isOpaque;
  };
  if (_batches.empty()) {
    return nullptr;
  }
  const Batch& last = _batches.back();
  if (fits(last)) {
    return &last;
  }
  for (std::size_t passed = 1; passed <= kBatchesLookedBack && passed < _batches.size(); ++passed) {
    if (SharePixels(_batches[_batches.size() - passed].bounds, bounds)) {
      break;
    }
    const Batch& earlier = _batches[_batches.size() - passed - 1];
    if (fits(earlier)) {
      return &earlier;
    }
  }
  const bool blendsAlike = isOpaque && last.texture == texture && last.clip == _clips.back();
  return blendsAlike ? &last : nullptr;
}

bool DrawList::MayStartOpaqueBatch() const {
  return _opaqueBatches < kMostOpaqueBatches;
}

bool DrawList::AddVisibleVertices(std::span<const Vertex> vertices) {
  const std::size_t first = _vertices.size();
  Rect covered{Vec2(kInfinity), Vec2(-kInfinity)};
  bool hasInk = false;
  // Neighbours mostly have one colour, and converting it is the dearest step.
  Color color = Color::Clear();
  Pixel ink;
  for (const Vertex& vertex : vertices) {
    if (vertex.color != color) {
      color = vertex.color;
      ink = Premultiplied(color * _tint);
    }
    const Vec2 position = _localToScreen.Point(vertex.position);
    _vertices.emplace_back(position, vertex.uv, ink, _grey);
    covered = covered.Including(position);
    hasInk = hasInk || ink.a > 0;
  }
  if (hasInk && !covered.Intersection(_clips.back()).IsEmpty()) {
    return true;
  }
  _vertices.resize(first);
  return false;
}

DrawList::Batch& DrawList::JoinQuad(const Ref<Texture>& texture, bool isSolid) {
  const bool isOpaque =
      isSolid && std::ranges::all_of(std::span(_vertices).last(4), [](const ScreenVertex& vertex) {
        return vertex.color.a == UINT8_MAX;
      });
  return Join(texture, 4, kQuadOrder, isOpaque);
}

DrawList::Batch& DrawList::Join(const Ref<Texture>& texture, std::size_t vertexCount,
                                std::span<const int> order, bool isOpaque) {
  const auto added = std::span(_vertices).last(vertexCount);
  if (vertexCount == 4 && std::ranges::equal(order, kQuadOrder)) {
    KeepInsideClip(added.first<4>());
  }
  const Rect bounds = Bounds(added);
  const Batch* joined = BatchToJoin(texture, isOpaque, bounds);
  if (joined == nullptr && isOpaque && !MayStartOpaqueBatch()) {
    isOpaque = false;
    joined = BatchToJoin(texture, isOpaque, bounds);
  }
  if (joined == nullptr) {
    _batches.push_back({.texture = texture,
                        .clip = _clips.back(),
                        .isOpaque = isOpaque,
                        .firstIndex = _indices.size()});
    _opaqueBatches += isOpaque ? 1 : 0;
    joined = &_batches.back();
  }
  Batch& batch = _batches[static_cast<std::size_t>(joined - _batches.data())];
  batch.repeatsX = batch.repeatsX || Repeats(added, 0);
  batch.repeatsY = batch.repeatsY || Repeats(added, 1);
  batch.greys = batch.greys || _grey > 0;
  batch.bounds = batch.bounds.Including(bounds.min).Including(bounds.max);
  const auto first = static_cast<std::uint32_t>(_vertices.size() - vertexCount);
  const auto end =
      _indices.begin() + static_cast<std::ptrdiff_t>(batch.firstIndex + batch.indexCount);
  _indices.insert(end, order.size(), 0);
  for (std::size_t index = 0; index < order.size(); ++index) {
    _indices[batch.firstIndex + batch.indexCount + index] = first + order[index];
  }
  batch.indexCount += order.size();
  for (Batch* later = &batch + 1; later <= &_batches.back(); ++later) {
    later->firstIndex += order.size();
  }
  return batch;
}

// Handed a corner outside the screen, a software driver clips every triangle of that draw call, and
// then fills none of its rectangles whole, which costs it a good part more for each pixel.
void DrawList::KeepInsideClip(std::span<ScreenVertex, 4> corners) const {
  const Rect bounds = Bounds(corners);
  const Rect shown = bounds.Intersection(_clips.back());
  if (shown == bounds) {
    return;
  }
  if (const std::optional<UprightQuad> quad = UprightQuad::Of(corners)) {
    std::ranges::copy(quad->Over(shown), corners.begin());
  }
}

// Painted back to front, what a later opaque piece hides is painted for nothing: the sky behind the
// landscapes was most of a screen a frame. The display paints every batch of plain colours, and
// leaves out one read from a picture that cannot be read, so only plain pieces hide others.
void DrawList::Finish() {
  ColumnCover cover(_screenSize.x);
  // From the front back, each batch's indices last first, and turned round at the end.
  std::vector<std::uint32_t> reversed;
  reversed.reserve(_indices.size());
  std::vector<std::size_t> counts(_batches.size());
  for (std::size_t index = _batches.size(); index-- > 0;) {
    const std::size_t before = reversed.size();
    const Batch& batch = _batches[index];
    if (batch.isOpaque) {
      AddUncovered(batch, cover, reversed);
    } else {
      const auto own = std::span(_indices).subspan(batch.firstIndex, batch.indexCount);
      reversed.insert(reversed.end(), own.rbegin(), own.rend());
    }
    counts[index] = reversed.size() - before;
  }
  std::ranges::reverse(reversed);
  _indices = std::move(reversed);
  std::size_t first = 0;
  for (std::size_t index = 0; index < _batches.size(); ++index) {
    _batches[index].firstIndex = first;
    _batches[index].indexCount = counts[index];
    first += counts[index];
  }
  std::erase_if(_batches, [](const Batch& batch) { return batch.indexCount == 0; });
}

void DrawList::AddUncovered(const Batch& batch, ColumnCover& cover,
                            std::vector<std::uint32_t>& reversed) {
  const Rect screen{Vec2(), _screenSize};
  const auto indices = std::span(_indices).subspan(batch.firstIndex, batch.indexCount);
  for (std::size_t end = indices.size(); end >= kQuadOrder.size(); end -= kQuadOrder.size()) {
    const auto piece = indices.subspan(end - kQuadOrder.size(), kQuadOrder.size());
    const std::optional<UprightQuad> quad = UprightQuad::Of(_vertices, piece);
    const std::vector<Rect>* parts = quad ? &cover.Uncovered(quad->Area()) : nullptr;
    if (parts == nullptr || !IsWorthCutting(quad->Area(), *parts, screen)) {
      reversed.insert(reversed.end(), piece.rbegin(), piece.rend());
    } else {
      for (const Rect& part : *parts) {
        const auto corners = static_cast<std::uint32_t>(_vertices.size());
        std::ranges::copy(quad->Over(part), std::back_inserter(_vertices));
        for (const int corner : std::views::reverse(kQuadOrder)) {
          reversed.push_back(corners + static_cast<std::uint32_t>(corner));
        }
      }
    }
    if (quad && !batch.texture) {
      cover.Add(quad->Area().Intersection(batch.clip));
    }
  }
}

}  // namespace engine
