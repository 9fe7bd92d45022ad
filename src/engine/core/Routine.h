#pragma once

#include "engine/core/Task.h"

namespace engine {

class Component;

/// A task that is a member of a component and stops with it: when the component is destroyed, its
/// object is deactivated, or `StopAllRoutines` is called. It needs no token. Whoever awaits a
/// stopped routine is cancelled.
class Routine : public Task<> {
 public:
  // NOLINTBEGIN(readability-identifier-naming): the language names these.
  class promise_type : public detail::Promise {
   public:
    template <class... Args>
    explicit promise_type(Component& owner, Args&... /*args*/) : promise_type(&owner) {}

    Routine get_return_object();
    void return_void() const {}

   private:
    explicit promise_type(Component* owner);
  };
  // NOLINTEND(readability-identifier-naming)

  /// No routine.
  Routine() = default;

  bool IsRunning() const;
  void Stop() const;

 private:
  explicit Routine(const std::shared_ptr<detail::Coroutine>& control);

  std::weak_ptr<detail::Coroutine> _control;
};

}  // namespace engine
