/*
 * Makes tweens for the interface's rectangles and images out of their getters and setters. The
 * rectangle functions go through OfRect, which makes the rectangle's owner the target, while Fill
 * targets the image itself. Killing by the object therefore stops a resize but not a fill.
 */
#include "engine/ui/UiTweens.h"

#include "engine/ui/widgets/Image.h"

namespace engine::Tweens {
namespace {

template <class T, class Get>
Tween OfRect(const Ref<RectTransform>& rect, Get get, void (RectTransform::*set)(T), T end,
             float seconds) {
  // The getter may be a member function or a lambda, and std::invoke calls both alike. The Ref is
  // captured by value, as the parameter is gone by the time the tween reads it.
  return Value(
      rect->Owner(), [rect, get] { return std::invoke(get, *rect); },
      [rect, set](T value) { std::invoke(set, *rect, value); }, end, seconds);
}

}  // namespace

Tween AnchoredMove(RectTransform& rect, Vec2 position, float seconds) {
  return OfRect(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition,
                position, seconds);
}

Tween AnchoredMoveX(RectTransform& rect, float x, float seconds) {
  // The setter takes one number, so the start value must be a single number as well, picked out of
  // the whole position.
  const auto get = [](const RectTransform& moved) { return moved.AnchoredPosition().x; };
  return OfRect(rect, get, &RectTransform::SetAnchoredX, x, seconds);
}

Tween AnchoredMoveY(RectTransform& rect, float y, float seconds) {
  const auto get = [](const RectTransform& moved) { return moved.AnchoredPosition().y; };
  return OfRect(rect, get, &RectTransform::SetAnchoredY, y, seconds);
}

Tween Resize(RectTransform& rect, Vec2 size, float seconds) {
  return OfRect(rect, &RectTransform::Size, &RectTransform::SetSize, size, seconds);
}

Tween Fill(Image& image, float amount, float seconds) {
  return Property(image, &Image::FillAmount, &Image::SetFillAmount, amount, seconds);
}

}  // namespace engine::Tweens
