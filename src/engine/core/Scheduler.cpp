/*
 * Keeps the unfinished waits of each phase, the deferred actions and the coroutines themselves.
 * Run puts one phase's waits through TryFinish and keeps those not done for the next pass; from
 * Destruction on it also drains the deferred actions. The destructor ends whatever is left.
 */
#include "engine/core/Scheduler.h"

#include <iterator>

namespace engine {

Scheduler::~Scheduler() {
  AbandonAll();
}

Task<> Scheduler::Wait(Phase phase, std::function<bool()> isDue, CancellationToken token) {
  const auto outcome = std::make_shared<detail::Outcome>();
  if (token.IsCancelled()) {
    outcome->Cancel();
  } else {
    _waits.at(static_cast<int>(phase)).push_back({outcome, std::move(isDue), std::move(token)});
  }
  return Task<>(outcome);
}

void Scheduler::Defer(std::function<void()> action) {
  _deferred.push_back(std::move(action));
}

void Scheduler::Run(Phase phase) {
  // What begins to wait during this pass goes behind those that are still waiting after it.
  std::vector<PendingWait>& waits = _waits.at(static_cast<int>(phase));
  // A condition, or what its finishing sets off, may call Wait for this same phase. Working on a
  // list taken out of the member keeps such a push_back from invalidating the iterators of
  // erase_if.
  std::vector<PendingWait> older = std::exchange(waits, {});
  std::erase_if(older, TryFinish);
  std::ranges::move(waits, std::back_inserter(older));
  waits = std::move(older);

  while (phase >= Phase::Destruction && !_deferred.empty()) {
    // An action may defer another, so each batch is swapped out before it runs and the loop
    // repeats until none is left.
    for (const std::function<void()>& action : std::exchange(_deferred, {})) {
      action();
    }
  }
}

void Scheduler::Add(const std::shared_ptr<detail::Coroutine>& coroutine) {
  _coroutines.emplace(coroutine.get(), coroutine);
}

void Scheduler::Remove(const detail::Coroutine& coroutine) {
  _coroutines.erase(&coroutine);
}

void Scheduler::AbandonAll() {
  // All are marked before the first frame is destroyed, because destructors in one frame can reach
  // another coroutine.
  for (const auto& [address, coroutine] : _coroutines) {
    coroutine->stopped = true;
  }
  while (!_coroutines.empty()) {
    // Extracting keeps the control block alive during destroy, and starting again from begin()
    // allows destructors to call Remove.
    const auto entry = _coroutines.extract(_coroutines.begin());
    entry.mapped()->handle.destroy();
  }
  std::exchange(_waits, {});
  std::exchange(_deferred, {});
}

bool Scheduler::TryFinish(const PendingWait& wait) {
  const std::shared_ptr<detail::Outcome> outcome = wait.outcome.lock();
  if (!outcome) {
    return true;
  }
  if (wait.token.IsCancelled()) {
    outcome->Cancel();
    return true;
  }
  try {
    if (wait.isDue()) {
      outcome->Finish();
    }
  } catch (...) {
    outcome->Finish(std::current_exception());
  }
  // A false condition leaves the outcome open and so keeps the wait; a throwing one has finished
  // it with the error.
  return outcome->IsDone();
}

}  // namespace engine
