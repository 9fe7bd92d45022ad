/*
 * Draws one sprite around its object's origin, stretched, sliced or tiled to a chosen size.
 * Drawing and bounds both build on the same area and mirror, so a change to either keeps them in
 * step.
 */
#include "engine/graphics/SpriteRenderer.h"

#include <utility>

#include "engine/content/Schema.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/DrawList.h"

namespace engine {

void SpriteRenderer::Describe(Schema<SpriteRenderer>& schema) {
  schema.Base<Renderer>();
  schema.Field("sprite", &SpriteRenderer::_sprite);
  schema.Field("color", &SpriteRenderer::_color);
  schema.Field("size", &SpriteRenderer::_size);
  schema.Field("mode", &SpriteRenderer::_mode);
  schema.Field("flipX", &SpriteRenderer::_flipX);
  schema.Field("flipY", &SpriteRenderer::_flipY);
  schema.Shorthand("sprite");
  schema.Action("SetSprite", &SpriteRenderer::SetSprite);
  schema.Action("SetColor", &SpriteRenderer::SetColor);
}

void SpriteRenderer::SetSprite(Ref<Sprite> sprite) {
  _sprite = std::move(sprite);
  PrepareTexture();
}

Rect SpriteRenderer::LocalBounds() const {
  return _sprite ? Area().Transformed(Mirror()) : Rect();
}

void SpriteRenderer::WhenEnabled() {
  Renderer::WhenEnabled();
  PrepareTexture();
}

void SpriteRenderer::Draw(DrawList& list) {
  if (!_sprite) {
    return;
  }
  // The mirror stands on the right, so it acts first, in the object's space, where the origin is
  // the pivot.
  list.SetTransform(Owner().LocalToWorld() * Mirror());
  switch (_mode) {
    case Mode::Stretched:
      _sprite->Draw(list, Area(), _color);
      break;
    case Mode::Sliced:
      _sprite->DrawSliced(list, Area(), _color, 1 / Sprite::kPixelsPerUnit);
      break;
    case Mode::Tiled:
      _sprite->DrawTiled(list, Area(), _color, 1 / Sprite::kPixelsPerUnit);
      break;
  }
}

// Needs a sprite, which the callers check. Each side falls back by itself: for a 2 by 1 sprite, a
// size of (0, 3) gives 2 by 3, and a central pivot puts the corner at (-1, -1.5).
Rect SpriteRenderer::Area() const {
  const Vec2 own = _sprite->BoundsInUnits().Size();
  const Vec2 size(_size.x > 0 ? _size.x : own.x, _size.y > 0 ? _size.y : own.y);
  return Rect::FromSize(-_sprite->Pivot() * size, size);
}

Affine SpriteRenderer::Mirror() const {
  Affine mirror;
  mirror.x.x = _flipX ? -1 : 1;
  mirror.y.y = _flipY ? -1 : 1;
  return mirror;
}

void SpriteRenderer::PrepareTexture() const {
  // A renderer that is off leaves this to WhenEnabled.
  if (_sprite && IsActiveAndEnabled()) {
    _sprite->GetTexture()->Prepare();
  }
}

}  // namespace engine
