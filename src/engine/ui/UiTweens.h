#pragma once

#include "engine/tween/Tweens.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

/// The interface's own tweens; `Fade` and `Tint` already work on graphics and canvas groups. The
/// target of a rectangle's tween is its object, as for any other move.
namespace engine::Tweens {

Tween AnchoredMove(RectTransform& rect, Vec2 position, float seconds);
Tween AnchoredMoveX(RectTransform& rect, float x, float seconds);
Tween AnchoredMoveY(RectTransform& rect, float y, float seconds);
Tween Resize(RectTransform& rect, Vec2 size, float seconds);
Tween Fill(Image& image, float amount, float seconds);

}  // namespace engine::Tweens
