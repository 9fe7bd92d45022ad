#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Maths.h"
#include "engine/core/Ref.h"
#include "engine/core/Vectors.h"
#include "engine/graphics/Bitmap.h"

namespace engine {

class ColumnCover;
class Material;
class Texture;

struct Vertex {
  Vec2 position;
  Vec2 uv;  ///< From the texture's bottom left. Outside 0 to 1 the texture repeats.
  Color color;
};

/// The triangles of one frame, back to front, gathered into as few batches as possible. Shapes are
/// given in the space of the current transform; an empty texture draws plain colour. The display
/// paints the batches in order, each over those before it.
class DrawList {
 public:
  static inline const Rect kWholeTexture{{0, 0}, {1, 1}};
  /// How the four corners of a quad, in order around its edge, make its two triangles.
  static constexpr std::array<int, 6> kQuadOrder{0, 1, 2, 0, 2, 3};

  /// A vertex as the display takes it.
  struct ScreenVertex {
    Vec2 position;
    Vec2 uv;
    Pixel color;  ///< Premultiplied.
    float grey = 0;
  };

  /// A run of indices that is one draw call.
  struct Batch {
    Ref<Texture> texture;
    Rect clip;
    bool repeatsX = false;
    bool repeatsY = false;
    float leastTexelsPerPixel = kInfinity;  ///< Where the texture is shown largest.
    float mostTexelsPerPixel = 0;
    /// Every triangle of it hides what lies behind it, so it is painted without blending.
    bool isOpaque = false;
    /// Some of its vertices drain their colour, which costs the display more a pixel.
    bool greys = false;
    Rect bounds{Vec2(kInfinity), Vec2(-kInfinity)};  ///< Around its triangles, on the screen.
    std::size_t firstIndex = 0;
    std::size_t indexCount = 0;
  };

  /// Empties the list for a screen of that many pixels.
  void Begin(Vec2 screenSize, Color background);
  /// Maps the world onto the screen, and resets the transform, the material and the clipping.
  void SetView(const Affine& worldToScreen);

  void SetTransform(const Affine& localToWorld);
  /// Empty for the plain look.
  void SetMaterial(const Ref<Material>& material);
  /// Until `PopClip`, nothing is drawn outside the upright screen rectangle around `area`.
  void PushClip(const Rect& area);
  void PopClip();

  /// Screen pixels per unit of the current transform.
  float PixelsPerUnit() const;
  /// Whether the current transform keeps upright lines upright, as neither turning nor slanting.
  bool IsUpright() const;
  /// False when nothing inside `area` could be seen.
  bool Shows(const Rect& area) const;

  /// Three indices into `vertices` make a triangle; either side of it shows.
  void AddTriangles(const Ref<Texture>& texture, std::span<const Vertex> vertices,
                    std::span<const int> indices);
  /// Four vertices, in order around its edge, make a quad.
  void AddQuads(const Ref<Texture>& texture, std::span<const Vertex> vertices);
  /// A plain black quad that covers the whole screen upright only darkens what lies behind it, so
  /// it is taken into their colours and the background, and painted as no batch of its own.
  void AddQuad(const Ref<Texture>& texture, const Rect& area, const Rect& uv, Color color);
  /// The same for a part of a texture whose texels, and those that filtering reads beside them,
  /// are all opaque. Where the colour is opaque too, nothing behind it shows, so the display need
  /// not blend it: it starts an opaque batch where it cannot join one, for the first few.
  void AddSolidQuad(const Ref<Texture>& texture, const Rect& area, const Rect& uv, Color color);
  void AddSolidQuads(const Ref<Texture>& texture, std::span<const Vertex> vertices);
  /// Whether solid quads of this texture and colour, added now inside `area`, would be painted
  /// without blending.
  bool PaintsOpaque(const Ref<Texture>& texture, Color color, const Rect& area) const;

  /// Leaves out what plain opaque pieces hide, once every piece is added.
  void Finish();

  Vec2 ScreenSize() const { return _screenSize; }
  Color Background() const { return _background; }
  const std::vector<ScreenVertex>& Vertices() const { return _vertices; }
  const std::vector<std::uint32_t>& Indices() const { return _indices; }
  /// Back to front; each is a draw call.
  const std::vector<Batch>& Batches() const { return _batches; }

 private:
  /// The indices of an opaque batch, last first, those of a piece that stands upright cut to what
  /// `cover` leaves showing; each plain one is then added to it.
  void AddUncovered(const Batch& batch, ColumnCover& cover, std::vector<std::uint32_t>& reversed);
  void AddUprightQuad(const Ref<Texture>& texture, const Rect& area, const Rect& uv, Color color,
                      bool isSolid);
  /// Whether a plain quad of this colour over `covered` of the screen hides none of what lies
  /// behind it, and darkens all of it alike.
  bool IsVeil(Pixel ink, const Rect& covered) const;
  /// Scales what lies behind, the background too, as blending that much black over it would.
  void Darken(std::uint8_t alpha);
  /// Whether an opaque batch may still be kept apart from the rest.
  bool MayStartOpaqueBatch() const;
  /// The batch that triangles of this kind, which cover `bounds` of the screen, would join
  /// without changing what is painted; none when they start one.
  const Batch* BatchToJoin(const Ref<Texture>& texture, bool isOpaque, const Rect& bounds) const;
  /// Cuts a quad that stands upright to what the clip shows of it, with what it shows there.
  void KeepInsideClip(std::span<ScreenVertex, 4> corners) const;
  /// Drops the vertices again, and returns false, when they cannot be seen.
  bool AddVisibleVertices(std::span<const Vertex> vertices);
  /// For the four vertices that were added last, which are opaque if `isSolid` and their colour is.
  Batch& JoinQuad(const Ref<Texture>& texture, bool isSolid);
  /// For the vertices that were added last, which `order` makes triangles of: the batch that they
  /// may join, or a new one. Their texels are left to measure.
  Batch& Join(const Ref<Texture>& texture, std::size_t vertexCount, std::span<const int> order,
              bool isOpaque);

  Vec2 _screenSize;
  Color _background;
  Affine _worldToScreen;
  Affine _localToScreen;
  Color _tint;
  float _grey = 0;
  std::vector<Rect> _clips{Rect()};
  std::vector<ScreenVertex> _vertices;
  std::vector<std::uint32_t> _indices;
  std::vector<Batch> _batches;
  std::size_t _opaqueBatches = 0;
};

}  // namespace engine
