#pragma once

#include "engine/core/Cancellation.h"
#include "engine/core/Coroutine.h"

namespace engine {

// NOLINTBEGIN(readability-identifier-naming): the language names the parts of a coroutine.

template <class T = void>
class Task;

/// A coroutine that starts at once and runs until it has to wait. Await it, or drop it and it goes
/// on alone: a failure that nobody awaits is logged, and a cancellation is silent. As a member of
/// an `Object` it keeps that object's memory. Copies share one outcome.
template <>
class Task<void> {
 public:
  class promise_type;

  /// A task that has already finished.
  Task() = default;
  explicit Task(std::shared_ptr<detail::Outcome> outcome) : _outcome(std::move(outcome)) {}

  bool IsDone() const { return !_outcome || _outcome->IsDone(); }
  bool Succeeded() const { return !_outcome || (_outcome->IsDone() && !_outcome->Error()); }

  /// Calls back when it is done in any way, or at once. Keep the task of a wait until then.
  void Then(std::function<void()> continuation) const;

  /// Throws what the finished task threw.
  void Result() const;

  bool await_ready() const { return IsDone(); }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> waiter) const {
    waiter.promise().WaitFor(*_outcome);
  }
  void await_resume() const { Result(); }

 protected:
  detail::Outcome& SharedOutcome() const { return *_outcome; }

 private:
  std::shared_ptr<detail::Outcome> _outcome;
};

class Task<void>::promise_type : public detail::Promise {
 public:
  promise_type() : Promise(nullptr) {}
  template <class Self, class... Args>
  explicit promise_type(Self& self, Args&... /*args*/) : Promise(AsObject(self)) {}

  Task<void> get_return_object();
  void return_void() const {}
};

/// A task with a result. It converts to a `Task<>`.
template <class T>
class Task : public Task<void> {
 public:
  class promise_type : public detail::Promise {
   public:
    promise_type() : Promise(nullptr) {}
    template <class Self, class... Args>
    explicit promise_type(Self& self, Args&... /*args*/) : Promise(AsObject(self)) {}

    Task get_return_object() {
      Begin(std::coroutine_handle<promise_type>::from_promise(*this), _result);
      return Task(_result);
    }
    void return_value(T value) { _result->value.emplace(std::move(value)); }

   private:
    std::shared_ptr<detail::ValueOutcome<T>> _result = std::make_shared<detail::ValueOutcome<T>>();
  };

  explicit Task(std::shared_ptr<detail::ValueOutcome<T>> outcome)
      : Task<void>(std::move(outcome)) {}

  /// The finished task's value; one that cannot be copied is handed out once.
  T Result() const {
    Task<void>::Result();
    T& value = static_cast<detail::ValueOutcome<T>&>(SharedOutcome()).value.value();
    if constexpr (std::is_copy_constructible_v<T>) {
      return value;
    } else {
      return std::move(value);
    }
  }

  T await_resume() const { return Result(); }
};

// NOLINTEND(readability-identifier-naming)

}  // namespace engine
