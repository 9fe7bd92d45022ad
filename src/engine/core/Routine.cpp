/*
 * Ties a coroutine to its component, which adopts it as the coroutine object is made, while the
 * returned handle watches it only weakly.
 */
#include "engine/core/Routine.h"

#include "engine/core/Component.h"

namespace engine {

Routine::promise_type::promise_type(Component* owner) : Promise(owner) {}

Routine Routine::promise_type::get_return_object() {
  Begin(std::coroutine_handle<promise_type>::from_promise(*this),
        std::make_shared<detail::Outcome>());
  static_cast<Component*>(Control()->self.Get()->object)->AdoptRoutine(Control());
  return Routine(Control());
}

Routine::Routine(const std::shared_ptr<detail::Coroutine>& control)
    : Task(control->outcome), _control(control) {}

// An expired pointer, as in a default Routine, counts as not running; locking once keeps the
// control block alive through all three checks.
bool Routine::IsRunning() const {
  const std::shared_ptr<detail::Coroutine> control = _control.lock();
  return control && control->handle && !control->stopped;
}

void Routine::Stop() const {
  if (const std::shared_ptr<detail::Coroutine> control = _control.lock()) {
    control->Stop();
  }
}

}  // namespace engine
