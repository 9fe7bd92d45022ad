/*
 * Turns a moment of a whole timeline, delay and loops included, into a moment within one loop and
 * has the subclass show it. Seek stores the new position first, then calls Show for each stretch
 * of the way, and the callbacks last. A ValueTimeline makes an eased progress of the moment for
 * its setter, while a SequenceTimeline hands it on to its children through their own Seek.
 * Callbacks may end the timeline on the way, so ended is looked at again between steps.
 */
#include "engine/tween/Timeline.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Maths.h"

namespace engine::detail {

namespace {

/// Sums of frames and of lengths round differently; this near to the end is the end.
constexpr double kTolerance = 1e-5;

}  // namespace

double Timeline::Length() const {
  return loops < 0 ? kInfinity : delay + static_cast<double>(loopSeconds) * loops;
}

bool Timeline::HasLostItsOwner() const {
  return !target.IsAlive() || (owner.IsSet() && !owner.IsAlive());
}

void Timeline::Seek(double seconds) {
  const bool finishing = seconds >= Length() - kTolerance;
  const double to = finishing ? Length() : std::max(seconds, kNotBegun);
  const double from = std::exchange(position, to);
  if (ended || HasLostItsOwner() || from == to || std::max(from, to) < delay) {
    return;
  }
  const auto pin = target.Pin();
  double moment = MomentInLoop(from, LoopAt(from));
  // With yoyo loops of 2 seconds, going from 1.5 to 2.5 shows 1.5 to 2 and then 2 to 1.5. A
  // restarting loop goes 1.5 to 2, back to before the start, then on to 0.5. However many loops
  // one step skips, only one turn is shown.
  if (LoopAt(to) > LoopAt(from)) {
    const bool wasBackwards = loopMode == LoopMode::Yoyo && LoopAt(from) % 2 == 1;
    const double turningPoint = wasBackwards ? 0 : loopSeconds;
    Show(std::exchange(moment, turningPoint), turningPoint);
    if (loopMode == LoopMode::Restart) {
      Show(std::exchange(moment, kNotBegun), kNotBegun);
    }
  }
  Show(moment, MomentInLoop(to, LoopAt(to)));
  if (onUpdate && !ended) {
    Guarded(onUpdate);
  }
  if (finishing && onComplete && !ended) {
    Guarded(onComplete);
  }
}

void Timeline::End() {
  ended = true;
  if (HasLostItsOwner()) {
    outcome->Cancel();
  } else {
    outcome->Finish();
  }
}

int Timeline::LoopAt(double seconds) const {
  if (loopSeconds <= 0 || seconds <= delay) {
    return 0;
  }
  const auto loop = static_cast<int>((seconds - delay) / loopSeconds);
  // The very end belongs to the last loop: after 3 loops of 2 seconds, 6 / 2 gives 3, which is
  // held to 2.
  return loops < 0 ? loop : std::min(loop, loops - 1);
}

double Timeline::MomentInLoop(double seconds, int loop) const {
  if (seconds < delay) {
    return kNotBegun;
  }
  const double moment =
      seconds >= Length() ? loopSeconds : seconds - delay - static_cast<double>(loopSeconds) * loop;
  return loopMode == LoopMode::Yoyo && loop % 2 == 1 ? loopSeconds - moment : moment;
}

void ValueTimeline::Show(double /*from*/, double to) {
  if (!_set) {
    // The start value is read at the first showing and kept in the setter, so later loops begin
    // from the same value.
    _set = _begin(relative);
  }
  const double share = loopSeconds > 0 ? to / loopSeconds : Sign(static_cast<float>(to));
  _set(Eased(ease, static_cast<float>(share)));
}

void SequenceTimeline::Insert(float at, std::shared_ptr<Timeline> child) {
  // The sequence moves the child from now on, so the player must leave it alone. A child that
  // loops for ever is cut to one loop, since its infinite length would make the sequence infinite
  // too.
  child->nested = true;
  child->loops = std::max(child->loops, 1);
  loopSeconds = std::max(loopSeconds, at + static_cast<float>(child->Length()));
  // Entries with equal moments stay in the order of their insertion.
  _entries.insert(std::ranges::upper_bound(_entries, at, {}, &Entry::at), {at, std::move(child)});
}

// Going back, the later entries are undone first, so that the earliest start value is left.
void SequenceTimeline::Show(double from, double to) {
  // A copy, because a child's callback may insert into this sequence during the walk.
  std::vector<Entry> entries = _entries;
  if (to < from) {
    std::ranges::reverse(entries);
  }
  for (const auto& [at, child] : entries) {
    if (ended || HasLostItsOwner()) {
      return;
    }
    const bool reached = to >= at - kTolerance;
    child->Seek(reached ? std::max(to - at, 0.0) : kNotBegun);
  }
}

}  // namespace engine::detail
