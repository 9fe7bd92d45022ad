/*
 * Builds waits from two parts: conditions that the `Scheduler` polls at a phase, and completion
 * sources that finished tasks or cancelled tokens settle. The combinators only watch the tasks
 * they are given and stop none of them.
 */
#include "engine/core/Waits.h"

#include "engine/core/App.h"
#include "engine/core/CompletionSource.h"
#include "engine/core/Scheduler.h"

namespace engine {

namespace {

/// Thirty frames of 1/60 s must count as half a second, however they round.
constexpr double kClockTolerance = 1e-5;

// The end is fixed at the call, not at the first poll. The frame test makes a wait of zero seconds
// last into a later frame, which `NextFrame` relies on.
Task<> WaitOn(double (*clock)(), float seconds, CancellationToken token) {
  const auto isDue = [clock, end = clock() + seconds - kClockTolerance, frame = Time::Frame()] {
    return Time::Frame() > frame && clock() >= end;
  };
  return App::Get<Scheduler>().Wait(Phase::Tasks, isDue, std::move(token));
}

}  // namespace

Task<> Delay(float seconds, CancellationToken token) {
  return WaitOn(&Time::Now, seconds, std::move(token));
}

Task<> DelayRealtime(float seconds, CancellationToken token) {
  return WaitOn(&Time::Real, seconds, std::move(token));
}

Task<> NextFrame(CancellationToken token) {
  return Delay(0, std::move(token));
}

Task<> Yield(Phase phase, CancellationToken token) {
  return App::Get<Scheduler>().Wait(phase, [] { return true; }, std::move(token));
}

Task<> WaitUntil(std::function<bool()> condition, CancellationToken token) {
  // With a cancelled token the condition is not even asked; the scheduler's wait deals with the
  // token.
  if (!token.IsCancelled() && condition()) {
    return {};
  }
  return App::Get<Scheduler>().Wait(Phase::Tasks, std::move(condition), std::move(token));
}

Task<> WhenAll(std::vector<Task<>> tasks) {
  for (const Task<>& task : tasks) {
    // `WhenAny` does not rethrow a failure, so every task is over before `Result` throws the first
    // one in list order.
    co_await WhenAny({task});
  }
  for (const Task<>& task : tasks) {
    task.Result();
  }
}

Task<int> WhenAny(std::vector<Task<>> tasks) {
  const CompletionSource<int> first;
  for (int index = 0; index < std::ssize(tasks); ++index) {
    tasks[index].Then([first, index] { first.Complete(index); });
  }
  co_return co_await first.GetTask();
}

Task<> UntilDone(Task<> task, CancellationToken token) {
  const CompletionSource<> over;
  // Must stay a named local, so that it lives until the await below is over.
  const CancellationWatch watch = token.OnCancel([over] { over.Cancel(); });
  task.Then([over] { over.Complete(); });
  co_await over.GetTask();
}

}  // namespace engine
