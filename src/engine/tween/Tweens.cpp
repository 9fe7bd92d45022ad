/*
 * Builds the ready-made tweens of a GameObject and acts on running ones by their target. Moves and
 * scales pick a Channel, which is the getter and setter of one transform vector, and a mask of
 * axes, from which Axes makes a Value tween. Turns go through Angles, which works with a change of
 * angle instead of an end value, and MoveBy adds small steps to wherever the object is. Kill,
 * Complete and IsTweening ask the TweenPlayer for the timelines of a target.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/App.h"
#include "engine/tween/TweenPlayer.h"

namespace engine::Tweens {

namespace {

/// One of a transform's vectors.
struct Channel {
  Vec3 (Transform::*get)() const;
  void (Transform::*set)(Vec3);
};

constexpr Channel kPosition{&Transform::Position, &Transform::SetPosition};
constexpr Channel kLocalPosition{&Transform::LocalPosition, &Transform::SetLocalPosition};
constexpr Channel kScale{&Transform::LocalScale, &Transform::SetLocalScale};
constexpr Channel kAngles{&Transform::EulerAngles, &Transform::SetEulerAngles};
constexpr Channel kLocalAngles{&Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles};

constexpr glm::bvec3 kX{true, false, false};
constexpr glm::bvec3 kY{false, true, false};
constexpr glm::bvec3 kXY{true, true, false};
constexpr glm::bvec3 kXYZ{true, true, true};

/// Animates the chosen axes and leaves the others to whoever else sets them.
Tween Axes(GameObject& object, Channel channel, glm::bvec3 axes, Vec3 end, float seconds) {
  // Holding the object by reference works because the object is also the tween's target: Seek
  // returns before it shows anything once the target is gone.
  const auto get = [&object, channel] { return (object.*channel.get)(); };
  // The current vector is read again at each write, and the mask takes the new value only where it
  // is true. If MoveX has come to 3 while the object stands at (1, 7, 0), it is set to (3, 7, 0).
  const auto set = [&object, channel, axes, get](Vec3 value) {
    (object.*channel.set)(glm::mix(get(), value, axes));
  };
  return Value(object, get, set, end, seconds);
}

Tween Angles(GameObject& object, Channel channel, Vec3 end, float seconds, Turn turn) {
  const auto begin = [&object, channel, end, turn](bool relative) -> detail::ValueTimeline::Setter {
    const Vec3 from = (object.*channel.get)();
    // A relative turn is taken as given, so 720 makes two whole turns.
    Vec3 change = relative ? end : end - from;
    if (!relative && turn == Turn::Shortest) {
      // From 350 to 10 the plain difference is -340 but the shortest turn is 20, so the angle runs
      // from 350 up to 370 instead of back through 180.
      change = {DeltaAngle(0, change.x), DeltaAngle(0, change.y), DeltaAngle(0, change.z)};
    }
    // Each write starts from the angles read at the beginning. Reading them back on the way could
    // give the same rotation in other numbers.
    return [&object, channel, from, change](float progress) {
      (object.*channel.set)(from + change * progress);
    };
  };
  return Tween(std::make_shared<detail::ValueTimeline>(object, seconds, begin));
}

}  // namespace

Tween Move(GameObject& object, Vec3 position, float seconds) {
  return Axes(object, kPosition, kXYZ, position, seconds);
}

Tween Move(GameObject& object, Vec2 position, float seconds) {
  // The 0 for z is never written, since the mask leaves that axis out.
  return Axes(object, kPosition, kXY, Vec3(position, 0), seconds);
}

Tween MoveX(GameObject& object, float x, float seconds) {
  // The number fills all three axes, and the mask lets only x through.
  return Axes(object, kPosition, kX, Vec3(x), seconds);
}

Tween MoveY(GameObject& object, float y, float seconds) {
  return Axes(object, kPosition, kY, Vec3(y), seconds);
}

Tween LocalMove(GameObject& object, Vec3 position, float seconds) {
  return Axes(object, kLocalPosition, kXYZ, position, seconds);
}

Tween LocalMove(GameObject& object, Vec2 position, float seconds) {
  return Axes(object, kLocalPosition, kXY, Vec3(position, 0), seconds);
}

Tween LocalMoveX(GameObject& object, float x, float seconds) {
  return Axes(object, kLocalPosition, kX, Vec3(x), seconds);
}

Tween LocalMoveY(GameObject& object, float y, float seconds) {
  return Axes(object, kLocalPosition, kY, Vec3(y), seconds);
}

Tween MoveBy(GameObject& object, Vec3 offset, float seconds) {
  // The tweened value is the offset covered so far, starting at zero, and each step adds only what
  // is new: going from 4 to 7 moves the object by 3. When a loop restarts, the value falls back to
  // zero and the offset is taken off again. The last value is shared because the function object
  // holding it may be copied.
  const auto add = [&object, moved = std::make_shared<Vec3>()](Vec3 soFar) {
    object.SetPosition(object.Position() + soFar - std::exchange(*moved, soFar));
  };
  return Value(object, [] { return Vec3(); }, add, offset, seconds);
}

Tween Scale(GameObject& object, Vec3 scale, float seconds) {
  return Axes(object, kScale, kXYZ, scale, seconds);
}

Tween Scale(GameObject& object, float scale, float seconds) {
  return Scale(object, Vec3(scale), seconds);
}

Tween ScaleX(GameObject& object, float x, float seconds) {
  return Axes(object, kScale, kX, Vec3(x), seconds);
}

Tween ScaleY(GameObject& object, float y, float seconds) {
  return Axes(object, kScale, kY, Vec3(y), seconds);
}

Tween Rotate(GameObject& object, Vec3 degrees, float seconds, Turn turn) {
  return Angles(object, kAngles, degrees, seconds, turn);
}

Tween LocalRotate(GameObject& object, Vec3 degrees, float seconds, Turn turn) {
  return Angles(object, kLocalAngles, degrees, seconds, turn);
}

Tween After(WeakOwner owner, float seconds, std::function<void()> callback) {
  // The callback is an empty timeline inserted at the given second, which also makes the sequence
  // that long. Killing the returned tween before then drops the call.
  return Sequence(std::move(owner)).InsertCallback(seconds, std::move(callback));
}

void Kill(const WeakOwner& target) {
  // Targeting returns a list of its own, so changes to the player's list during the loop do not
  // disturb it.
  for (const TweenPlayer::Line& timeline : App::Get<TweenPlayer>().Targeting(target)) {
    timeline->End();
  }
}

void Complete(const WeakOwner& target) {
  // Completing runs callbacks, which may start new tweens on the same target; those are not in
  // this list and play on.
  for (const TweenPlayer::Line& timeline : App::Get<TweenPlayer>().Targeting(target)) {
    TweenPlayer::Complete(timeline);
  }
}

bool IsTweening(const WeakOwner& target) {
  return !App::Get<TweenPlayer>().Targeting(target).empty();
}

}  // namespace engine::Tweens
