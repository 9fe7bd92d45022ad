#pragma once

#include <variant>

#include "engine/core/Task.h"

namespace engine {

namespace detail {

/// Cancels the outcome soon after the last copy of the result is gone.
std::shared_ptr<void> CancelWhenAbandoned(std::shared_ptr<Outcome> outcome);

}  // namespace detail

/// A task that is finished by hand; its waiters resume inside that call. Only the first ending
/// counts. Copies share the task, which is cancelled when all of them are gone.
template <class T = void>
class CompletionSource {
  using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

 public:
  Task<T> GetTask() const { return Task<T>(_outcome); }
  bool IsDone() const { return _outcome->IsDone(); }

  void Complete() const
    requires std::is_void_v<T>
  {
    Complete(Value());
  }

  void Complete(Value value) const {
    if (const auto outcome = _outcome; !outcome->IsDone()) {
      outcome->value.emplace(std::move(value));
      outcome->Finish();
    }
  }

  void Fail(std::exception_ptr error) const { std::shared_ptr(_outcome)->Finish(std::move(error)); }
  void Cancel() const { std::shared_ptr(_outcome)->Cancel(); }

 private:
  std::shared_ptr<detail::ValueOutcome<Value>> _outcome =
      std::make_shared<detail::ValueOutcome<Value>>();
  std::shared_ptr<void> _guard = detail::CancelWhenAbandoned(_outcome);
};

}  // namespace engine
