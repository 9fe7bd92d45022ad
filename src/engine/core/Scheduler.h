#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Phase.h"
#include "engine/core/Task.h"

namespace engine {

/// Knows every coroutine of the app, and finishes their waits at the points of the frame.
class Scheduler {
 public:
  Scheduler() = default;
  ~Scheduler();

  /// A wait that ends at the first pass of `phase` at which `isDue` holds. It is forgotten when
  /// nothing holds its task any more.
  Task<> Wait(Phase phase, std::function<bool()> isDue, CancellationToken token);

  /// Runs when the frame's destruction is over, where no game code is on the stack.
  void Defer(std::function<void()> action);

  void Run(Phase phase);

  void Add(const std::shared_ptr<detail::Coroutine>& coroutine);
  void Remove(const detail::Coroutine& coroutine);
  int CoroutineCount() const { return static_cast<int>(_coroutines.size()); }

  /// Ends all coroutines where they stand, without resuming any.
  void AbandonAll();

 private:
  struct PendingWait {
    std::weak_ptr<detail::Outcome> outcome;
    std::function<bool()> isDue;
    CancellationToken token;
  };

  static bool TryFinish(const PendingWait& wait);

  std::array<std::vector<PendingWait>, kPhaseCount> _waits;
  std::vector<std::function<void()>> _deferred;
  std::map<const detail::Coroutine*, std::shared_ptr<detail::Coroutine>> _coroutines;
};

}  // namespace engine
