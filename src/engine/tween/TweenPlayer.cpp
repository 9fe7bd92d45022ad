/*
 * Keeps the list of running timelines and moves them on in the Tweens phase of the frame. A
 * timeline enters when its Tween is made and is dropped at the end of an Advance that finds it
 * ended or nested. MoveTo seeks and then ends the timeline if it has arrived, failed or lost its
 * owner, so Advance, Complete and a jump by a handle all end it in the same way.
 */
#include "engine/tween/TweenPlayer.h"

#include <algorithm>

#include "engine/core/App.h"

namespace engine {

namespace {

bool PlaysAlone(const TweenPlayer::Line& timeline) {
  return !timeline->ended && !timeline->nested;
}

}  // namespace

TweenPlayer::TweenPlayer() {
  App::At(Phase::Tweens).Subscribe(this, &TweenPlayer::Advance);
}

void TweenPlayer::Add(Line timeline) {
  _timelines.push_back(std::move(timeline));
}

std::vector<TweenPlayer::Line> TweenPlayer::Targeting(const WeakOwner& target) const {
  std::vector<Line> found;
  for (const Line& timeline : _timelines) {
    if (PlaysAlone(timeline) && timeline->target == target) {
      found.push_back(timeline);
    }
  }
  return found;
}

void TweenPlayer::MoveTo(const Line& timeline, double seconds) {
  try {
    timeline->Seek(seconds);
  } catch (...) {
    Log::Failure(std::current_exception());
    timeline->End();
  }
  if (timeline->position >= timeline->Length() || timeline->HasLostItsOwner()) {
    timeline->End();
  }
}

void TweenPlayer::Complete(const Line& timeline) {
  if (timeline->loops > 0) {
    MoveTo(timeline, timeline->Length());
  }
  timeline->End();
}

// What the callbacks start waits for the next frame.
void TweenPlayer::Advance() {
  for (const Line& timeline : std::vector(_timelines)) {
    // A paused timeline that has lost its owner is still moved, because MoveTo then ends it and
    // its waiters are cancelled rather than left waiting.
    if (PlaysAlone(timeline) && (!timeline->paused || timeline->HasLostItsOwner())) {
      const float step = timeline->unscaled ? Time::UnscaledDelta() : Time::Delta();
      // A position of -1 means not begun, so the first step counts from 0: a step of 0.02 leads to
      // 0.02, not to -0.98.
      MoveTo(timeline, std::max(timeline->position, 0.0) + step);
    }
  }
  std::erase_if(_timelines, std::not_fn(PlaysAlone));
}

}  // namespace engine
