/*
 * Links coroutine frames to the outcomes that others wait for. A promise registers its control
 * block with the scheduler, and an awaited outcome resumes the coroutine through a continuation.
 * Reaching the end finishes the outcome, while stopping destroys the frame later and cancels it.
 * The control block outlives the frame, so a late resume finds a null handle and does nothing.
 */
#include "engine/core/Coroutine.h"

#include "engine/core/App.h"
#include "engine/core/Cancellation.h"
#include "engine/core/Scheduler.h"

namespace engine::detail {

namespace {

/// Null while the app is ending its scheduler.
Scheduler* FindScheduler() {
  return App::Exists() ? App::Find<Scheduler>() : nullptr;
}

}  // namespace

Outcome::~Outcome() {
  if (_error && !_observed) {
    Log::Failure(_error);
  }
}

void Outcome::Finish(std::exception_ptr error) noexcept {
  if (std::exchange(_done, true)) {
    return;
  }
  _error = std::move(error);
  for (const std::function<void()>& continuation : std::exchange(_continuations, {})) {
    Guarded(continuation);
  }
}

void Outcome::Cancel() noexcept {
  if (!_done) {
    // Counts as looked at, so a cancelled outcome is not logged as a failure when it goes.
    _observed = true;
    Finish(std::make_exception_ptr(Cancelled()));
  }
}

void Outcome::Then(std::function<void()> continuation) {
  if (_done) {
    continuation();
  } else {
    _continuations.push_back(std::move(continuation));
  }
}

void Outcome::Rethrow() {
  _observed = true;
  if (_error) {
    std::rethrow_exception(_error);
  }
}

void Coroutine::Resume() {
  // An object that is a plain member or a local cannot be pinned, and may be gone.
  if (self.Get() != nullptr && self.Get()->object == nullptr) {
    Stop();
  }
  if (handle && !stopped) {
    handle.resume();
  }
}

void Coroutine::Stop() {
  if (!handle || std::exchange(stopped, true)) {
    return;
  }
  // Put off because a coroutine may stop itself, and a frame must not be destroyed while it runs.
  // It may also reach its end before this is called, hence the check of the handle.
  App::Get<Scheduler>().Defer([coroutine = shared_from_this()] {
    if (coroutine->handle) {
      // Copied first, since destroying the frame runs `~Promise`, which clears the block's
      // pointer.
      const std::shared_ptr<Outcome> outcome = coroutine->outcome;
      coroutine->handle.destroy();
      outcome->Cancel();
    }
  });
}

Promise::Promise(const Object* self) : _control(std::make_shared<Coroutine>()) {
  _control->self = Link<Hold::Pin>(self != nullptr ? self->SharedLifetime() : nullptr);
}

Promise::~Promise() {
  _control->handle = nullptr;
  _control->outcome = nullptr;
  _control->self = {};
  if (Scheduler* scheduler = FindScheduler()) {
    scheduler->Remove(*_control);
  }
}

std::suspend_never Promise::final_suspend() noexcept {
  // Cleared before the waiters run, so a waiter that stops this coroutine does nothing.
  _control->handle = nullptr;
  _control->outcome->Finish(_error);
  return {};
}

void Promise::WaitFor(Outcome& awaited) const {
  awaited.Then([coroutine = _control] { coroutine->Resume(); });
}

void Promise::Begin(std::coroutine_handle<> handle, std::shared_ptr<Outcome> outcome) {
  _control->handle = handle;
  _control->outcome = std::move(outcome);
  App::Get<Scheduler>().Add(_control);
}

}  // namespace engine::detail
