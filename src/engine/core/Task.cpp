/*
 * Completes the task without a result. A task that has no outcome counts as finished, so Then
 * calls back at once and Result returns quietly.
 */
#include "engine/core/Task.h"

#include <stdexcept>

namespace engine {

void Task<void>::Then(std::function<void()> continuation) const {
  if (_outcome) {
    _outcome->Then(std::move(continuation));
  } else {
    continuation();
  }
}

void Task<void>::Result() const {
  if (!IsDone()) {
    throw std::logic_error("The task is not done yet");
  }
  if (_outcome) {
    _outcome->Rethrow();
  }
}

Task<void> Task<void>::promise_type::get_return_object() {
  // Shared by the promise and the returned task, which learns of the end through it.
  const auto outcome = std::make_shared<detail::Outcome>();
  Begin(std::coroutine_handle<promise_type>::from_promise(*this), outcome);
  return Task<void>(outcome);
}

}  // namespace engine
