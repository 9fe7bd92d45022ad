/*
 * Plays a queue of entries on one track and reports what happens to them. `Advance` cuts a frame's
 * time at each moment a waiting entry falls due, so that `Begin` puts it behind the current one
 * exactly then. `Run` moves the clocks and drops entries that have faded out, and `Apply` blends
 * the rest. Nothing is signalled here: every step appends to the caller's notices, in the order in
 * which things happened.
 */
#include "engine/skeleton/Track.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Maths.h"

namespace engine {

void Track::Play(const Ref<TrackEntry>& entry, Notices& notices) {
  Begin(entry, notices);
  for (const Ref<TrackEntry>& dropped : _waiting) {
    notices.push_back({TrackNotice::Kind::Ended, dropped});
  }
  _waiting.clear();
}

// A delay above zero counts from the start of the entry then current. Zero or less means the end
// of that entry, or of the loop it is in.
void Track::Queue(const Ref<TrackEntry>& entry, float delay) {
  if (_playing.empty() && delay <= 0) {
    _playing.push_back(entry);
    return;
  }
  if (_playing.empty()) {
    // The delay needs something to count from.
    _playing.push_back(Make<TrackEntry>(std::make_shared<PoseAnimation>(), false));
  }
  entry->_delay = delay;
  _waiting.push_back(entry);
}

void Track::Advance(float seconds, Notices& notices) {
  if (_playing.empty()) {
    return;
  }
  // With 0.1 s to wait in a step of 0.25 s, the old entry runs for 0.1 and the new one gets the
  // other 0.15. An empty queue waits for ever, which ends the loop.
  while (TimeUntilNext() <= seconds) {
    const float wait = TimeUntilNext();
    if (_waiting.front()->_delay > 0) {
      Run(wait, notices);
    } else {
      RunToCompletion(wait, notices);
    }
    seconds -= wait;
    Begin(_waiting.front(), notices);
    _waiting.pop_front();
  }
  Run(seconds, notices);
}

void Track::Apply(Pose& pose) const {
  if (_playing.size() == 1) {
    _playing.front()->Apply(pose);
    return;
  }
  // Each entry poses its own copy of what lies below, so that fading entries do not build on one
  // another. The oldest has nothing to fade from and gets full weight.
  const Pose below = pose;
  for (const Ref<TrackEntry>& entry : _playing) {
    Pose own = below;
    entry->Apply(own);
    pose.BlendTowards(own, entry == _playing.front() ? 1 : entry->MixWeight());
  }
}

void Track::Begin(const Ref<TrackEntry>& entry, Notices& notices) {
  if (const Ref<TrackEntry> replaced = Current()) {
    notices.push_back({TrackNotice::Kind::Ended, replaced});
    // An entry that never ran has shown no pose, so it leaves at once instead of fading out.
    if (!replaced->_hasRun) {
      _playing.pop_back();
    }
  }
  _playing.push_back(entry);
}

void Track::Run(float seconds, Notices& notices) {
  // Comes before the clocks move, because `Report` reads the old time and `_hasRun`.
  Report(*Current(), seconds, notices);
  for (const Ref<TrackEntry>& entry : _playing) {
    entry->_elapsed += seconds;
    entry->_hasRun = true;
  }
  // Once the second entry has full weight it hides the first. With no mix time that is so on its
  // first run.
  while (_playing.size() > 1 && _playing[1]->MixWeight() >= 1) {
    _playing.erase(_playing.begin());
  }
}

void Track::RunToCompletion(float seconds, Notices& notices) {
  // A hair too far, lest rounding keep it from its end; but the next loop does not begin.
  constexpr float kHair = 1e-4F;
  Run(seconds + kHair, notices);
  // An event at time 0 of the next loop is reported after this loop's completion, so taking events
  // off the end stops at that notice.
  while (!notices.empty() && notices.back().entry == Current() &&
         notices.back().kind == TrackNotice::Kind::Event) {
    notices.pop_back();
  }
}

float Track::TimeUntilNext() const {
  if (_waiting.empty()) {
    return kInfinity;
  }
  const TrackEntry& current = *_playing.back();
  float due = _waiting.front()->_delay;
  if (due <= 0) {
    // A loop of 2 s that is 4.5 s in has done 2 loops, so it is due at 6 and the wait is 1.5.
    const float loopsDone =
        current.Loops() ? std::floor(current.Elapsed() / current.Duration()) : 0;
    due = current.Duration() * (loopsDone + 1);
  }
  return std::max(due - current.Elapsed(), 0.0F);
}

void Track::Report(TrackEntry& entry, float seconds, Notices& notices) {
  const float from = entry.Elapsed();
  const float to = from + seconds;
  const int firstLoop = entry.Loops() ? static_cast<int>(from / entry.Duration()) : 0;
  const int lastLoop = entry.Loops() ? static_cast<int>(to / entry.Duration()) : 0;
  for (int loop = firstLoop; loop <= lastLoop; ++loop) {
    for (const SkeletonEvent& event : entry._animation->events) {
      const float time = static_cast<float>(loop) * entry.Duration() + event.time;
      // An event exactly at `from` was reported by the step before, except on the first run, when
      // one at time 0 still counts.
      const bool isAhead = entry._hasRun ? time > from : time >= from;
      if (isAhead && time <= to) {
        notices.push_back({TrackNotice::Kind::Event, entry, &event});
      }
    }
    // Going from 0.8 to 2.1 in a loop of 1 s completes loops 0 and 1, but not 2. Without looping,
    // the flag limits it to one report.
    const bool completes =
        entry.Loops() ? loop < lastLoop : to >= entry.Duration() && !entry._hasCompleted;
    if (completes) {
      entry._hasCompleted = true;
      notices.push_back({TrackNotice::Kind::Completed, entry});
    }
  }
}

}  // namespace engine
