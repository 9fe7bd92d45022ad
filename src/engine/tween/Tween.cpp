/*
 * Implements the handles through which a timeline is set up, steered and awaited. Making a Tween
 * from a timeline lists it with the TweenPlayer at once, so the settings that follow change one
 * that is already listed. They go through With, which leaves an inactive tween alone and returns a
 * copy of the handle for chaining. A Sequence is a Tween over a SequenceTimeline, and its pauses
 * and callbacks are empty timelines inserted like any other tween.
 */
#include "engine/tween/Tween.h"

#include <cmath>

#include "engine/core/App.h"
#include "engine/core/Waits.h"
#include "engine/tween/TweenPlayer.h"

namespace engine {

namespace {

Task<> AwaitEnd(Tween tween, Task<> end, CancellationToken token) {
  // The token kills the tween, and that finishes the outcome like a normal end. The check after
  // the wait is what turns it into a cancellation. The coroutine's own copy of the handle keeps
  // the timeline in existence meanwhile.
  const CancellationWatch watch = token.OnCancel([tween] { tween.Kill(); });
  co_await end;
  token.ThrowIfCancelled();
}

}  // namespace

Tween::Tween(std::shared_ptr<detail::Timeline> timeline) : _timeline(std::move(timeline)) {
  App::Get<TweenPlayer>().Add(_timeline);
}

template <class Value>
Tween Tween::With(Value detail::Timeline::* setting, Value value) const {
  if (IsActive()) {
    *_timeline.*setting = std::move(value);
  }
  return *this;
}

Tween Tween::Eased(Ease ease) const {
  return With(&detail::Timeline::ease, ease);
}

Tween Tween::Delayed(float seconds) const {
  return With(&detail::Timeline::delay, std::max(seconds, 0.0F));
}

Tween Tween::Looped(int count, LoopMode mode) const {
  With(&detail::Timeline::loopMode, mode);
  // Any negative count loops for ever. A count of 0 would leave no time to play in, so it becomes
  // 1.
  return With(&detail::Timeline::loops, count == 0 ? 1 : count);
}

Tween Tween::Relative() const {
  return With(&detail::Timeline::relative, true);
}

Tween Tween::Unscaled() const {
  return With(&detail::Timeline::unscaled, true);
}

Tween Tween::OwnedBy(WeakOwner owner) const {
  return With(&detail::Timeline::owner, std::move(owner));
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
  return With(&detail::Timeline::onUpdate, std::move(callback));
}

Tween Tween::OnComplete(std::function<void()> callback) const {
  return With(&detail::Timeline::onComplete, std::move(callback));
}

bool Tween::IsActive() const {
  return _timeline && !_timeline->ended && !_timeline->HasLostItsOwner();
}

float Tween::Duration() const {
  return _timeline ? _timeline->loopSeconds : 0;
}

// These copy the pointer first, because a callback may overwrite this very handle.
void Tween::Kill() const {
  if (IsActive()) {
    std::shared_ptr(_timeline)->End();
  }
}

void Tween::Complete() const {
  if (IsActive()) {
    TweenPlayer::Complete(std::shared_ptr(_timeline));
  }
}

void Tween::GoTo(float seconds) const {
  if (IsActive()) {
    // Seconds count from the end of the delay: with a delay of 2, going to 3 seeks to 5.
    TweenPlayer::MoveTo(std::shared_ptr(_timeline), _timeline->delay + std::max(seconds, 0.0F));
  }
}

void Tween::Pause() const {
  With(&detail::Timeline::paused, true);
}

void Tween::Play() const {
  With(&detail::Timeline::paused, false);
}

Task<> Tween::Done(CancellationToken token) const {
  return AwaitEnd(*this, _timeline ? Task<>(_timeline->outcome) : Task<>(), std::move(token));
}

Sequence::Sequence(WeakOwner owner)
    : Tween(std::make_shared<detail::SequenceTimeline>(std::move(owner))) {}

Sequence Sequence::Append(const Tween& tween) const {
  if (IsActive()) {
    // The duration reaches to the latest end so far. After a first tween of 2 seconds the next is
    // placed at 2, and a Join after that also lands at 2, whatever the length of the one appended.
    Line().joinPoint = Duration();
  }
  return Join(tween);
}

Sequence Sequence::AppendInterval(float seconds) const {
  return Append(Wait(seconds));
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
  return Append(Wait(0).OnComplete(std::move(callback)));
}

Sequence Sequence::Join(const Tween& tween) const {
  return Insert(IsActive() ? Line().joinPoint : 0, tween);
}

Sequence Sequence::Insert(float atSeconds, const Tween& tween) const {
  if (IsActive() && tween.IsActive()) {
    // The tween is already in the player's list; being marked as nested takes it out at the
    // player's next Advance.
    Line().Insert(atSeconds, tween._timeline);
  }
  return *this;
}

Sequence Sequence::InsertCallback(float atSeconds, std::function<void()> callback) const {
  return Insert(atSeconds, Wait(0).OnComplete(std::move(callback)));
}

// The cast holds because a Sequence gets its timeline only from its own constructor. A default one
// has none, so callers check IsActive first.
detail::SequenceTimeline& Sequence::Line() const {
  return static_cast<detail::SequenceTimeline&>(*SharedTimeline());
}

Tween Sequence::Wait(float seconds) const {
  if (!IsActive()) {
    return {};
  }
  // A sequence without entries shows nothing and only takes up time. It has the target of this
  // one, so the two are lost together.
  const auto empty = std::make_shared<detail::SequenceTimeline>(Line().target);
  empty->loopSeconds = seconds;
  return Tween(empty);
}

}  // namespace engine
