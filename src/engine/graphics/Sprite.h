#pragma once

#include <string>

#include "engine/content/Asset.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Vectors.h"
#include "engine/graphics/SpriteSheet.h"

namespace engine {

class DrawList;

/// A picture with a pivot: "run/pickups/coin", "forest/things#acorn" or "bus#body@blue". Lengths
/// are drawn pixels, with y upwards.
class Sprite : public Asset {
 public:
  static constexpr float kPixelsPerUnit = 100;

  static Ref<Sprite> Load(const std::string& address);

  /// The whole texture, under its name. `pivot` is a fraction of its size from the bottom left.
  explicit Sprite(const Ref<Texture>& texture, Vec2 pivot = Vec2(0.5F));
  Sprite(Ref<SpriteSheet> sheet, std::string_view partName);

  Vec2 Size() const { return _part.bounds.Size(); }
  /// Around the pivot.
  const Rect& Bounds() const { return _part.bounds; }
  /// The same in world units.
  Rect BoundsInUnits() const;
  /// A fraction of the size, from the bottom left.
  Vec2 Pivot() const { return -_part.bounds.min / Size(); }
  /// The left, top, right and bottom edges that slicing does not stretch.
  Vec4 Border() const { return _part.border; }
  /// Where the pivot lies on the sheet, from the sheet's origin.
  Vec2 Place() const { return _part.place; }
  const Ref<Texture>& GetTexture() const { return _part.texture; }
  const Rect& Uv() const { return _part.uv; }
  /// Whether every texel is opaque, up to the edges.
  bool IsOpaque() const { return _isOpaque; }

  /// Stretches the picture over `area`, which may run backwards to mirror it.
  void Draw(DrawList& list, const Rect& area, Color color) const;
  /// Keeps the border `unitsPerPixel` thick, or thinner where it does not fit.
  void DrawSliced(DrawList& list, const Rect& area, Color color, float unitsPerPixel = 1) const;
  /// Repeats the picture from the area's bottom left corner. One with plain ends repeats only side
  /// by side, and stretches upwards.
  void DrawTiled(DrawList& list, const Rect& area, Color color, float unitsPerPixel = 1) const;

 private:
  /// Bottom, middle and top, with `timesAcross` repeats side by side.
  void DrawWithPlainEnds(DrawList& list, const Rect& area, Color color, float timesAcross) const;
  /// Its shade's bands, each from one stop down to the next, with no texture.
  void DrawShade(DrawList& list, const Rect& area, Color color) const;
  /// The baker's cover for drawing in `color` now: the one all to blend where the list would blend
  /// the solid pieces too. Null when the picture is drawn whole.
  const std::shared_ptr<const Cover>& CoverFor(const DrawList& list, const Rect& area,
                                               Color color) const;
  /// Whether the cover holds, and saves work, when the picture is drawn over `area`.
  bool IsCoverWorthIt(const DrawList& list, const Rect& area, const Cover* cover) const;
  /// The pieces of the cover inside `uv`, which is drawn over `area`.
  void DrawCover(DrawList& list, const Rect& area, const Rect& uv, Color color,
                 const Cover& cover) const;

  Ref<SpriteSheet> _sheet;
  SheetPart _part;
  bool _isOpaque = false;
};

}  // namespace engine
