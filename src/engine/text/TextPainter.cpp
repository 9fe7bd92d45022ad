/*
 * Draws a laid-out text in up to three coats over the same quads: shadow, then outline, then the
 * letters, each covering the one before. For a quad with a face, a coat asks the glyph atlas for a
 * picture widened by its spread, fits it to where the quad now stands and adds it to the draw
 * list. One picture size serves all coats, taken from the font size and the list's pixels per
 * unit.
 */
#include "engine/text/TextPainter.h"

#include <optional>

#include "engine/core/App.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Texture.h"
#include "engine/text/TextMaterial.h"
#include "engine/text/fonts/GlyphAtlas.h"
#include "engine/text/fonts/Typeface.h"
#include "engine/text/layout/TextLayout.h"

namespace engine {
namespace {

/// One coat of paint over all characters. Lengths are ems.
struct Coat {
  float plumpness = 0;
  float outlineWidth = 0;
  Vec2 offset;
  /// In place of the characters' own colours, but as transparent as they are.
  std::optional<Color> color;
};

/// A quad stands for the glyph's ink, wherever a listener has moved or turned it. The glyph's
/// picture reaches a little further, and has to follow.
std::array<Vec2, 4> PictureCorners(const CharacterQuad& quad, const Rect& box) {
  const Rect ink = quad.face->InkBox(quad.glyph);
  const Vec2 origin = quad.vertices[CharacterQuad::kBottomLeft];
  // Layout units per em along the quad's own edges. With ink 0.5 em wide and a bottom edge 10 long
  // this is 20, so a picture that starts 0.1 em left of the ink begins 2 units before the corner.
  const Vec2 across = (quad.vertices[CharacterQuad::kBottomRight] - origin) / ink.Width();
  const Vec2 up = (quad.vertices[CharacterQuad::kTopLeft] - origin) / ink.Height();
  std::array<Vec2, 4> corners = CharacterQuad::CornersOf(box);
  for (Vec2& corner : corners) {
    corner = origin + across * (corner.x - ink.min.x) + up * (corner.y - ink.min.y);
  }
  return corners;
}

class Painter {
 public:
  Painter(DrawList& list, const TextLayout& layout, float alpha)
      : _list(list),
        _layout(layout),
        _alpha(alpha),
        _pixelsPerEm(GlyphAtlas::SizeFor(layout.fontSize * list.PixelsPerUnit())) {}

  void Apply(const Coat& coat) {
    for (const CharacterQuad& quad : _layout.quads) {
      if (quad.face == nullptr) {
        // Without a face there is no glyph to widen, so the quad keeps its corners and only the
        // coat's offset and colour apply.
        Add(quad, coat, {}, quad.vertices);
      } else {
        // A thickened face takes no plumpness on top, or its strokes would run together; an
        // outline still widens it.
        const float spread = coat.outlineWidth + (quad.face->IsThickened() ? 0 : coat.plumpness);
        const GlyphAtlas::Picture picture =
            _atlas.PictureOf({quad.face, quad.glyph, _pixelsPerEm, spread});
        Add(quad, coat, picture, PictureCorners(quad, picture.box));
      }
    }
  }

 private:
  void Add(const CharacterQuad& quad, const Coat& coat, const GlyphAtlas::Picture& picture,
           const std::array<Vec2, 4>& corners) {
    const std::array<Vec2, 4> uvs = CharacterQuad::CornersOf(picture.uv);
    std::array<Vertex, 4> vertices;
    for (size_t i = 0; i < vertices.size(); ++i) {
      const Color own = quad.colors[i];
      // Alphas multiply: a coat at 0.5 over a character at 0.5, in a text at 0.5, is drawn at
      // 0.125.
      const Color color = coat.color ? coat.color->WithAlpha(coat.color->a * own.a) : own;
      vertices[i] = {.position = corners[i] + coat.offset * _layout.fontSize,
                     .uv = uvs[i],
                     .color = color.WithAlpha(color.a * _alpha)};
    }
    _list.AddQuads(picture.texture, vertices);
  }

  DrawList& _list;
  const TextLayout& _layout;
  GlyphAtlas& _atlas = App::Get<GlyphAtlas>();
  float _alpha;
  int _pixelsPerEm;
};

}  // namespace

void PaintText(DrawList& list, const TextLayout& layout, const Ref<TextMaterial>& material,
               float alpha) {
  Painter painter(list, layout, alpha);
  if (!material) {
    painter.Apply({});
    return;
  }
  if (material->shadowColor.a > 0) {
    painter.Apply({material->plumpness, material->outlineWidth, material->shadowOffset,
                   material->shadowColor});
  }
  if (material->outlineWidth > 0) {
    painter.Apply({material->plumpness, material->outlineWidth, {}, material->outlineColor});
  }
  painter.Apply({.plumpness = material->plumpness});
}

}  // namespace engine
