#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/CompletionSource.h"
#include "engine/core/Signal.h"
#include "engine/skeleton/PoseAnimation.h"

namespace engine {

/// One playing of an animation on a track. Played once, it holds its last pose until it is
/// replaced.
class TrackEntry : public Object {
 public:
  TrackEntry(std::shared_ptr<const PoseAnimation> animation, bool loops);

  /// Empty for the empty animation.
  const std::string& Name() const { return _animation->name; }
  float Duration() const { return _animation->duration; }
  bool Loops() const { return _loops; }

  /// Seconds since it began, over all its loops.
  float Elapsed() const { return _elapsed; }
  /// Jumps there without reporting what lies between.
  void SkipTo(float elapsed) { _elapsed = elapsed; }

  /// Done when it first reaches its end; cancelled when it is replaced before that.
  Task<> Completion() const { return _completion.GetTask(); }

  /// At its end, and at the end of every loop.
  Signal<TrackEntry&> Completed;
  /// When it is replaced, or dropped from the queue. Nothing fires after this.
  Signal<TrackEntry&> Ended;
  Signal<TrackEntry&, const SkeletonEvent&> EventReached;

 private:
  friend class Track;
  friend class Skeleton;

  void Apply(Pose& pose) const;
  float MixWeight() const;

  std::shared_ptr<const PoseAnimation> _animation;
  CompletionSource<> _completion;
  bool _loops;
  float _delay = 0;
  float _elapsed = 0;
  bool _hasRun = false;
  bool _hasCompleted = false;
  bool _hasEnded = false;
};

}  // namespace engine
