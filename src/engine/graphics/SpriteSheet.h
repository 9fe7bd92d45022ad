#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Vectors.h"
#include "engine/graphics/Texture.h"

namespace engine {

/// The rows of one colour at the top and bottom of a landscape, of which its page keeps but a few.
/// They are painted in their colour, without reading the page.
struct PlainEnds {
  float top = 0;     ///< Drawn pixels of the top end; none when uncut.
  float bottom = 0;  ///< The same at the bottom.
  float rows = 0;    ///< Texels kept of each end that is cut, for filtering the rest beside them.
  Color topColor;    ///< Straight, not premultiplied.
  Color bottomColor;

  bool AreCut() const { return top > 0 || bottom > 0; }
};

/// A rectangle of a picture that is drawn alike: opaque texels only, or some to blend. What no
/// rectangle holds is clear.
struct CoverPiece {
  Rect texels;  ///< Of the page, from the picture's top left, y downwards.
  bool solid = false;
  /// The colour of every texel of a solid piece and of all that filtering reads around it, when
  /// they are alike: it may be painted without reading the picture.
  std::optional<Pixel> plain;
};
using Cover = std::vector<CoverPiece>;

/// A colour at a height of a picture whose every row is one colour, from 0 at the top to 1 at the
/// bottom. Between two stops the colour changes evenly.
struct ShadeStop {
  float offset = 0;
  Color color;
};
using Shade = std::vector<ShadeStop>;

/// One picture on a texture. Lengths are drawn pixels, whatever it was baked at; y runs upwards.
struct SheetPart {
  Ref<Texture> texture;
  Rect uv;
  Rect bounds;  ///< Around the pivot.
  Vec4 border;  ///< Left, top, right, bottom.
  Vec2 place;   ///< The pivot, from the sheet's origin.
  PlainEnds plain;
  /// None when the picture is drawn whole.
  std::shared_ptr<const Cover> cover;
  /// Its colours, for a picture of even rows: painting them costs less than reading the texture.
  std::shared_ptr<const Shade> shade;
  /// Fewer pieces, all to blend, for when the solid ones would be blended anyway. None when the
  /// cover costs no more so.
  std::shared_ptr<const Cover> blended;
};

/// All that the build baked from one drawing. A drawing that is no sheet has one nameless part.
class SpriteSheet : public Asset {
 public:
  static Ref<SpriteSheet> Load(const std::string& address);

  bool Has(std::string_view name) const { return _parts.contains(name); }
  /// Throws a `ContentError` when there is none. To draw it, load the sprite "<address>#<name>".
  const SheetPart& Part(std::string_view name) const;
  const std::map<std::string, SheetPart, std::less<>>& Parts() const { return _parts; }

 private:
  std::map<std::string, SheetPart, std::less<>> _parts;
};

}  // namespace engine
