#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Object.h"

// The machinery below `Task` and `Routine`.
namespace engine::detail {

/// The outcome of a task, shared by whoever produces it and whoever waits for it.
class Outcome {
 public:
  Outcome() = default;
  Outcome(const Outcome&) = delete;
  Outcome& operator=(const Outcome&) = delete;

  /// Logs a failure that nobody has looked at.
  ~Outcome();

  bool IsDone() const { return _done; }
  const std::exception_ptr& Error() const { return _error; }

  /// Only the first call counts.
  void Finish(std::exception_ptr error = nullptr) noexcept;
  void Cancel() noexcept;

  /// Calls back when it is done, or at once.
  void Then(std::function<void()> continuation);
  void Rethrow();

 private:
  std::vector<std::function<void()>> _continuations;
  std::exception_ptr _error;
  bool _done = false;
  bool _observed = false;
};

template <class T>
struct ValueOutcome : Outcome {
  std::optional<T> value;
};

/// The outside view of a coroutine, which stays valid after the coroutine has ended.
struct Coroutine : std::enable_shared_from_this<Coroutine> {
  std::coroutine_handle<> handle;  ///< Null once it has ended.
  std::shared_ptr<Outcome> outcome;
  Link<Hold::Pin> self;  ///< The object whose member it is.
  bool stopped = false;

  void Resume();

  /// It never runs again; its locals go, and its waiters are cancelled, at the end of the frame.
  void Stop();
};

/// What the promises of all tasks and routines share.
class Promise {
 public:
  Promise(const Promise&) = delete;
  Promise& operator=(const Promise&) = delete;

  // NOLINTBEGIN(readability-identifier-naming): the language names these.
  std::suspend_never initial_suspend() const noexcept { return {}; }
  std::suspend_never final_suspend() noexcept;
  void unhandled_exception() { _error = std::current_exception(); }
  // NOLINTEND(readability-identifier-naming)

  /// Resumes this coroutine when `awaited` is done.
  void WaitFor(Outcome& awaited) const;

 protected:
  explicit Promise(const Object* self);
  ~Promise();

  template <class Self>
  static const Object* AsObject(Self& self) {
    if constexpr (std::is_convertible_v<Self*, const Object*>) {
      return &self;
    } else {
      return nullptr;
    }
  }

  void Begin(std::coroutine_handle<> handle, std::shared_ptr<Outcome> outcome);
  const std::shared_ptr<Coroutine>& Control() const { return _control; }

 private:
  std::shared_ptr<Coroutine> _control;
  std::exception_ptr _error;
};

}  // namespace engine::detail
