#pragma once

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Maths.h"
#include "engine/tween/Tween.h"

/// Starts tweens. Lengths are seconds. A `Vec2` leaves z alone.
namespace engine::Tweens {

/// Any number, vector or colour: `get()` reads it and `set(value)` writes it. Neither is called
/// once `target` is gone.
template <class T, class Get, class Set>
Tween Value(WeakOwner target, Get get, Set set, T end, float seconds) {
  const auto begin = [get, set, end](bool relative) -> detail::ValueTimeline::Setter {
    const T from = get();
    const T to = relative ? from + end : end;
    return [set, from, to](float progress) {
      set(progress == 1 ? to : LerpUnclamped(from, to, progress));
    };
  };
  return Tween(std::make_shared<detail::ValueTimeline>(std::move(target), seconds, begin));
}

/// A property of `target`: `Property(camera, &Camera::Size, &Camera::SetSize, 5.0F, 1)`.
template <class Target, class Class, class T, class Argument>
Tween Property(Target& target, T (Class::*get)() const, void (Class::*set)(Argument),
               std::decay_t<T> end, float seconds) {
  return Value(
      target, [&target, get] { return (target.*get)(); },
      [&target, set](const std::decay_t<T>& value) { (target.*set)(value); }, end, seconds);
}

/// For all that has `GetColor` and `SetColor`: sprites, images, texts.
template <class Target>
Tween Tint(Target& target, Color color, float seconds) {
  return Value(
      target, [&target] { return target.GetColor(); },
      [&target](Color value) { target.SetColor(value); }, color, seconds);
}

/// For the same, and for all that has `Alpha` and `SetAlpha`.
template <class Target>
Tween Fade(Target& target, float alpha, float seconds) {
  if constexpr (requires { target.GetColor(); }) {
    return Value(
        target, [&target] { return target.GetColor().a; },
        [&target](float value) { target.SetColor(target.GetColor().WithAlpha(value)); }, alpha,
        seconds);
  } else {
    return Property(target, &Target::Alpha, &Target::SetAlpha, alpha, seconds);
  }
}

Tween Move(GameObject& object, Vec3 position, float seconds);
Tween Move(GameObject& object, Vec2 position, float seconds);
Tween MoveX(GameObject& object, float x, float seconds);
Tween MoveY(GameObject& object, float y, float seconds);
Tween LocalMove(GameObject& object, Vec3 position, float seconds);
Tween LocalMove(GameObject& object, Vec2 position, float seconds);
Tween LocalMoveX(GameObject& object, float x, float seconds);
Tween LocalMoveY(GameObject& object, float y, float seconds);

/// Adds a world offset bit by bit, on top of whatever else moves the object meanwhile.
Tween MoveBy(GameObject& object, Vec3 offset, float seconds);

Tween Scale(GameObject& object, Vec3 scale, float seconds);
Tween Scale(GameObject& object, float scale, float seconds);
Tween ScaleX(GameObject& object, float x, float seconds);
Tween ScaleY(GameObject& object, float y, float seconds);

enum class Turn {
  Shortest,
  Full,  ///< By the whole difference of the angles, even beyond 360.
};

/// To Euler angles in degrees.
Tween Rotate(GameObject& object, Vec3 degrees, float seconds, Turn turn = Turn::Shortest);
Tween LocalRotate(GameObject& object, Vec3 degrees, float seconds, Turn turn = Turn::Shortest);

/// A call after a while, which can be killed and dies with its owner.
Tween After(WeakOwner owner, float seconds, std::function<void()> callback);

/// These reach the tweens of exactly this target that are in no sequence. The target of a move,
/// scale or turn is the object; that of a fade is the component.
void Kill(const WeakOwner& target);
void Complete(const WeakOwner& target);
bool IsTweening(const WeakOwner& target);

}  // namespace engine::Tweens
