#pragma once

#include "engine/core/Color.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Tintable.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/layout/RectTransform.h"

namespace engine {

class DrawList;

/// Something that a canvas draws, and that catches the touches within its rectangle. Parents are
/// drawn before their children, and children in order.
class Graphic : public LayoutComponent, public Tintable {
 public:
  /// `color`, `material` and `raycastTarget`.
  static void Describe(Schema<Graphic>& schema);

  /// Its object's rectangle, which is added if need be.
  RectTransform& GetRect() const { return RectTransform::Of(Owner()); }

  Color GetColor() const final { return _color; }
  void SetColor(Color color) final { _color = color; }
  float Alpha() const { return _color.a; }
  void SetAlpha(float alpha) { _color.a = alpha; }

  /// Empty for the plain look.
  const Ref<Material>& GetMaterial() const { return _material; }
  void SetMaterial(Ref<Material> material) { _material = std::move(material); }

  /// Whether it catches touches, which it does even when it is transparent.
  bool IsRaycastTarget() const { return _raycastTarget; }
  void SetRaycastTarget(bool target) { _raycastTarget = target; }

  /// Whether the picture turns round with a layout that runs from right to left, as an arrow that
  /// points the reading way does. Others keep their way round within the rectangle.
  bool MirrorsWithLayout() const { return _mirrorsWithLayout; }
  /// Into the object's space from the one that `Draw` and the text's areas use, under a mirrored
  /// layout or not.
  Affine PictureToLocal(bool mirroredLayout) const;

  /// Draws in the object's space; the list has the transform, material and clipping set. `color` is
  /// the graphic's own, faded by the groups above it.
  virtual void Draw(DrawList& list, Color color) = 0;

 protected:
  /// A subclass that overrides this, `WhenEnabled` or `WhenDisabled` calls it too.
  void WhenCreated() override { GetRect(); }

 private:
  Color _color;
  Ref<Material> _material;
  bool _raycastTarget = true;
  bool _mirrorsWithLayout = false;
};

}  // namespace engine
