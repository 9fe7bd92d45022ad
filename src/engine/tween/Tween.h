#pragma once

#include <functional>
#include <memory>

#include "engine/core/Task.h"
#include "engine/tween/Timeline.h"

namespace engine {

/// A running animation of some value, made by the functions of "Tweens.h". It plays whether or not
/// the handle is kept, reads its start value when it begins, eases out-quad unless told otherwise,
/// and dies with its target. A handle that is empty or whose tween has ended ignores all calls.
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;

  /// Starts playing the timeline.
  explicit Tween(std::shared_ptr<detail::Timeline> timeline);

  Tween Eased(Ease ease) const;
  Tween Delayed(float seconds) const;
  Tween Looped(int count, LoopMode mode = LoopMode::Restart) const;

  /// The end value counts from the start value.
  Tween Relative() const;

  /// Ignores the time scale.
  Tween Unscaled() const;

  /// Dies with this owner as well: for callbacks that use something other than the target.
  Tween OwnedBy(WeakOwner owner) const;

  Tween OnUpdate(std::function<void()> callback) const;
  Tween OnComplete(std::function<void()> callback) const;

  /// Neither finished nor killed.
  bool IsActive() const;

  /// Seconds of one loop.
  float Duration() const;

  /// Stops it where it is, without its callbacks.
  void Kill() const;

  /// Jumps to the end, with its callbacks. One that loops for ever is only killed.
  void Complete() const;

  /// Jumps to that many seconds after its start, and plays on from there.
  void GoTo(float seconds) const;

  void Pause() const;
  void Play() const;

  /// Finishes when the tween completes or is killed. It is cancelled when the tween's target or
  /// owner dies, or by the token, which also kills the tween. `co_await tween` is the same.
  Task<> Done(CancellationToken token = {}) const;
  Task<> operator co_await() const { return Done(); }

 protected:
  const std::shared_ptr<detail::Timeline>& SharedTimeline() const { return _timeline; }

 private:
  friend class Sequence;

  template <class Value>
  Tween With(Value detail::Timeline::* setting, Value value) const;

  std::shared_ptr<detail::Timeline> _timeline;
};

/// Tweens, pauses and callbacks on one time line. Build it in the frame in which it is made.
class Sequence : public Tween {
 public:
  Sequence() = default;

  /// It dies with `owner`, which is also its target for `Tweens::Kill`.
  explicit Sequence(WeakOwner owner);

  /// After all that it holds so far.
  Sequence Append(const Tween& tween) const;
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(std::function<void()> callback) const;

  /// Together with what was appended last.
  Sequence Join(const Tween& tween) const;

  Sequence Insert(float atSeconds, const Tween& tween) const;
  Sequence InsertCallback(float atSeconds, std::function<void()> callback) const;

 private:
  detail::SequenceTimeline& Line() const;
  Tween Wait(float seconds) const;
};

}  // namespace engine
