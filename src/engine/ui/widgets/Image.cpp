/*
 * Draws a rectangle as a tiled, sliced, rounded or plain picture, in that order of precedence. The
 * sprite also drives layout: it suggests a size for the rectangle and is the preferred size that
 * Measure reports. PictureArea decides where the whole picture goes, and FilledPart which share of
 * it is shown.
 */
#include "engine/ui/widgets/Image.h"

#include <algorithm>
#include <utility>

#include "engine/content/Schema.h"
#include "engine/core/Maths.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Texture.h"
#include "engine/ui/widgets/RoundedRect.h"

namespace engine {
namespace {

Rect PartOf(const Rect& whole, const Rect& fractions) {
  return {whole.min + whole.Size() * fractions.min, whole.min + whole.Size() * fractions.max};
}

}  // namespace

void Image::Describe(Schema<Image>& schema) {
  schema.Base<Graphic>();
  schema.Field("sprite", &Image::_sprite);
  schema.Field("fill", &Image::_fill);
  schema.Field("fillFrom", &Image::_fillFrom);
  schema.Field("corners", &Image::_corners);
  schema.Field("pixelSize", &Image::_pixelSize);
  schema.Field("tiled", &Image::_tiled);
  schema.Field("keepAspect", &Image::_keepAspect);
  schema.Shorthand("sprite");
  schema.Action("SetSprite", &Image::SetSprite);
  schema.Check(&Image::SuggestSize);
}

void Image::SetSprite(Ref<Sprite> sprite) {
  _sprite = std::move(sprite);
  SuggestSize();
  MarkLayoutDirty();
  PreparePicture();
}

void Image::SetNativeSize() {
  if (_sprite) {
    // Equal anchors stop the parent's size from contributing to the rectangle's.
    GetRect().SetAnchors(GetRect().AnchorMin(), GetRect().AnchorMin());
    GetRect().SetSize(_sprite->Size());
  }
}

void Image::SetFillAmount(float amount) {
  // The comparison is false for NaN, so a progress of 0 / 0 shows nothing.
  _fill = amount > 0 ? Clamp01(amount) : 0;
}

void Image::Draw(DrawList& list, Color color) {
  const Rect part = FilledPart();
  // A plain or rounded picture has its area and its texture coordinates cut by the same fractions,
  // so a partial fill uncovers it instead of squeezing it. Tiled and sliced sprites are laid out
  // afresh in the smaller area.
  const Rect area = PartOf(PictureArea(), part);
  if (area.IsEmpty()) {
    return;
  }
  if (_sprite && _tiled) {
    _sprite->DrawTiled(list, area, color, _pixelSize);
    return;
  }
  if (IsSliced()) {
    _sprite->DrawSliced(list, area, color, _pixelSize);
    return;
  }
  const Ref<Texture> texture = _sprite ? _sprite->GetTexture() : nullptr;
  const Rect uv = PartOf(_sprite ? _sprite->Uv() : DrawList::kWholeTexture, part);
  if (_corners != Vec4()) {
    RoundedRect{area, _corners}.Draw(list, texture, uv, color);
  } else if (_sprite && _fill >= 1) {
    // The quad below serves partial fills and, with a null texture, plain colour.
    _sprite->Draw(list, area, color);
  } else {
    list.AddQuad(texture, area, uv, color);
  }
}

LayoutSize Image::Measure(Axis axis) {
  return _sprite ? LayoutSize{.preferred = Along(_sprite->Size(), axis)} : LayoutSize();
}

void Image::WhenEnabled() {
  Graphic::WhenEnabled();
  PreparePicture();
}

void Image::PreparePicture() const {
  // Called both when the sprite is set and when the image is enabled, so the texture is prepared
  // whichever happens last.
  if (_sprite && IsActiveAndEnabled()) {
    _sprite->GetTexture()->Prepare();
  }
}

bool Image::IsSliced() const {
  return _sprite && _sprite->Border() != Vec4();
}

void Image::SuggestSize() {
  if (_sprite) {
    // Sliced and tiled sprites can take any shape, so a missing width or height is not derived
    // from the other.
    GetRect().SuggestSize(_sprite->Size(), !IsSliced() && !_tiled);
  }
}

Rect Image::PictureArea() const {
  const Rect area = GetRect().LocalRect();
  if (!_keepAspect || !_sprite) {
    return area;
  }
  const Vec2 room = area.Size() / _sprite->Size();
  // The tighter axis decides: a 200 by 100 sprite in a 100 by 100 rectangle has room 0.5 and 1,
  // and becomes 100 by 50.
  const Vec2 size = _sprite->Size() * std::min(room.x, room.y);
  // Using the pivot again shares out the spare room by it; a pivot of 0.5 centres the picture.
  return Rect::FromSize(-GetRect().Pivot() * size, size);
}

Rect Image::FilledPart() const {
  const float fill = Clamp01(_fill);
  switch (_fillFrom) {
    case FillFrom::Right:
      // A fill of 0.25 from the right covers x from 0.75 to 1.
      return {{1 - fill, 0}, {1, 1}};
    case FillFrom::Bottom:
      return {{0, 0}, {1, fill}};
    case FillFrom::Top:
      return {{0, 1 - fill}, {1, 1}};
    default:
      return {{0, 0}, {fill, 1}};
  }
}

}  // namespace engine
