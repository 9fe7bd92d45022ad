#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class LoopMode {
  Restart,
  Yoyo,  ///< Every second loop runs backwards.
};

namespace detail {

/// What a `Tween` is a handle to: something that can be set to any moment of its length.
class Timeline {
 public:
  Timeline(WeakOwner target, float loopSeconds)
      : target(std::move(target)), loopSeconds(loopSeconds) {}
  Timeline(const Timeline&) = delete;
  Timeline& operator=(const Timeline&) = delete;
  virtual ~Timeline() = default;

  /// With the delay and all loops; infinite for one that loops for ever.
  double Length() const;
  bool HasLostItsOwner() const;

  /// Sets all that it animates to that moment. Callbacks fire only on the way forwards.
  void Seek(double seconds);

  /// Ends it where it stands and lets its waiters go on.
  void End();

  WeakOwner target;
  WeakOwner owner;
  float loopSeconds;
  float delay = 0;
  int loops = 1;
  LoopMode loopMode = LoopMode::Restart;
  Ease ease = Ease::OutQuad;
  bool relative = false;
  bool unscaled = false;
  bool paused = false;
  bool nested = false;
  bool ended = false;
  double position = kNotBegun;
  std::function<void()> onUpdate;
  std::function<void()> onComplete;
  std::shared_ptr<Outcome> outcome = std::make_shared<Outcome>();

  static constexpr double kNotBegun = -1;

 protected:
  /// Moves from one moment of a loop to another; a negative one lies before the loop's start.
  virtual void Show(double from, double to) = 0;

 private:
  int LoopAt(double seconds) const;
  double MomentInLoop(double seconds, int loop) const;
};

/// Animates one value. `begin` reads the start value and gives what sets the value for a progress.
class ValueTimeline : public Timeline {
 public:
  using Setter = std::function<void(float progress)>;
  using Begin = std::function<Setter(bool relative)>;

  ValueTimeline(WeakOwner target, float seconds, Begin begin)
      : Timeline(std::move(target), seconds), _begin(std::move(begin)) {}

 protected:
  void Show(double from, double to) override;

 private:
  Begin _begin;
  Setter _set;
};

/// Plays other timelines, each from its own moment.
class SequenceTimeline : public Timeline {
 public:
  explicit SequenceTimeline(WeakOwner target) : Timeline(std::move(target), 0) {}

  void Insert(float at, std::shared_ptr<Timeline> child);

  /// Where the last thing was appended.
  float joinPoint = 0;

 protected:
  void Show(double from, double to) override;

 private:
  struct Entry {
    float at;
    std::shared_ptr<Timeline> child;
  };

  std::vector<Entry> _entries;  ///< By their moments.
};

}  // namespace detail

}  // namespace engine
