#pragma once

#include <functional>
#include <stdexcept>
#include <vector>

#include "engine/core/Phase.h"
#include "engine/core/Task.h"

// What tasks and routines wait for. Each wait throws `Cancelled` once its token is cancelled.
namespace engine {

/// Seconds of game time, and at least until the next frame.
Task<> Delay(float seconds, CancellationToken token = {});
Task<> DelayRealtime(float seconds, CancellationToken token = {});

Task<> NextFrame(CancellationToken token = {});

/// Until the loop next passes that point, which may still be in this frame.
Task<> Yield(Phase phase, CancellationToken token = {});

/// Asks once a frame; no wait at all when the condition already holds.
Task<> WaitUntil(std::function<bool()> condition, CancellationToken token = {});

/// Until all are done; then throws the first failure among them.
Task<> WhenAll(std::vector<Task<>> tasks);

/// Until one is done in any way; gives its index.
Task<int> WhenAny(std::vector<Task<>> tasks);

/// Stops waiting when the token is cancelled. The task itself goes on.
Task<> UntilDone(Task<> task, CancellationToken token);

template <class T>
Task<T> WithCancellation(Task<T> task, CancellationToken token) {
  co_await UntilDone(task, token);
  co_return task.Result();
}

class TimedOut : public std::runtime_error {
 public:
  TimedOut() : std::runtime_error("The operation has timed out") {}
};

/// Throws `TimedOut` when the task is not done after that many real seconds.
template <class T>
Task<T> WithTimeout(Task<T> task, float seconds) {
  co_await WhenAny({task, DelayRealtime(seconds)});
  if (!task.IsDone()) {
    throw TimedOut();
  }
  co_return task.Result();
}

}  // namespace engine
