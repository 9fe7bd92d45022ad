/*
 * Moves a component through creation, waking, running and death. Flags record which hooks have
 * been called, and `RefreshRunning` compares them with the owner's activity to decide between
 * enabling and disabling. Destruction has two steps: `NotifyDestruction` calls the last hooks
 * while the owner is still there, then `Die` cuts the ties.
 */
#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
  _enabled = enabled;
  RefreshRunning();
}

void Component::StopAllRoutines() {
  for (const std::weak_ptr<detail::Coroutine>& routine : std::exchange(_routines, {})) {
    if (const std::shared_ptr<detail::Coroutine> running = routine.lock()) {
      running->Stop();
    }
  }
}

CancellationToken Component::DestroyToken() {
  if (!_destruction) {
    _destruction.emplace();
  }
  // A token first asked for during destruction comes out cancelled already.
  if (_dying) {
    _destruction->Cancel();
  }
  return _destruction->Token();
}

void Component::DestroyComponent() {
  World::Current()._doomedComponents.emplace_back(this);
}

void Component::DestroyComponentNow() {
  if (!_dying) {
    const Pinned<Component> self(*this);
    NotifyDestruction();
    Die();
  }
}

void Component::CreateIfDue() {
  if (!_dying && !std::exchange(_created, true)) {
    Guarded([this] { WhenCreated(); });
  }
}

void Component::WakeIfDue() {
  if (!_dying && _owner->IsActive() && !std::exchange(_awake, true)) {
    Guarded([this] { WhenAwake(); });
  }
}

// Hooks may switch things while others are being switched, so this goes by how things stand now.
void Component::RefreshRunning() {
  const bool shouldRun = _awake && _enabled && !_dying && _owner->IsActive();
  if (std::exchange(_running, shouldRun) == shouldRun) {
    return;
  }
  // The flag keeps a component that is switched off and on again from being listed twice while it
  // waits.
  if (shouldRun && !std::exchange(_scheduled, true)) {
    World& world = World::Current();
    (_started ? world._joining : world._unstarted).emplace_back(*this);
  }
  Guarded([&] { shouldRun ? WhenEnabled() : WhenDisabled(); });
}

void Component::NotifyDestruction() {
  if (std::exchange(_dying, true)) {
    return;
  }
  StopAllRoutines();
  // With `_dying` set this can only switch off, so a running component gets `WhenDisabled` before
  // `WhenDestroyed`.
  RefreshRunning();
  if (_destruction) {
    _destruction->Cancel();
  }
  if (_awake) {
    Guarded([this] { WhenDestroyed(); });
  }
}

void Component::Die() {
  if (!IsAlive()) {
    return;
  }
  _dying = true;
  _running = false;
  StopAllRoutines();
  // Handed over before it leaves the owner's list, which may be the last to hold it.
  World::Current()._remains.emplace_back(*this);
  std::erase_if(_owner->_components, [this](const auto& other) { return other.Get() == this; });
  _owner = nullptr;
  SharedLifetime()->alive = false;
}

void Component::AdoptRoutine(const std::shared_ptr<detail::Coroutine>& routine) {
  // A routine begun by a dead component is stopped at once, as no later `StopAllRoutines` would
  // come for it.
  if (!IsAlive()) {
    routine->Stop();
  }
  std::erase_if(_routines, [](const auto& other) { return other.expired(); });
  _routines.push_back(routine);
}

}  // namespace engine
