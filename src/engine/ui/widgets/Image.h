#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/ui/canvas/Graphic.h"

namespace engine {

/// The edge from which a partly filled image grows.
enum class FillFrom : std::uint8_t { Left, Right, Bottom, Top };

/// Fills its rectangle with a sprite, sliced if the sprite has a border, or with plain colour. A
/// rectangle that has been given no size takes the sprite's.
class Image : public Graphic, public ILayoutElement {
 public:
  static void Describe(Schema<Image>& schema);

  const Ref<Sprite>& GetSprite() const { return _sprite; }
  void SetSprite(Ref<Sprite> sprite);
  /// Gives the rectangle the sprite's size.
  void SetNativeSize();

  /// How much of it shows, in 0 to 1.
  float FillAmount() const { return _fill; }
  void SetFillAmount(float amount);

  /// Shows the sprite undistorted, as large as fits.
  void SetKeepAspect(bool keep) { _keepAspect = keep; }

  /// Units, clockwise from the top left corner.
  Vec4 CornerRadii() const { return _corners; }
  void SetCornerRadii(Vec4 radii) { _corners = radii; }

  void Draw(DrawList& list, Color color) override;
  LayoutSize Measure(Axis axis) override;
  /// A group is not measured by its background.
  int LayoutPriority() const override { return -1; }

 protected:
  void WhenEnabled() override;

 private:
  bool IsSliced() const;
  void PreparePicture() const;
  void SuggestSize();
  Rect PictureArea() const;
  /// As fractions of the picture.
  Rect FilledPart() const;

  Ref<Sprite> _sprite;
  float _fill = 1;
  FillFrom _fillFrom = FillFrom::Left;
  Vec4 _corners;
  /// Units per pixel of a border or a tile.
  float _pixelSize = 1;
  bool _tiled = false;
  bool _keepAspect = false;
};

}  // namespace engine
