#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class Collider;
class GameObject;
struct Collision;

/// A piece of behaviour on a `GameObject`. Subclasses override the hooks that they need.
class Component : public Object {
 public:
  GameObject& Owner() const { return *_owner; }

  /// The component's own switch. Named in full where a subclass has a `SetEnabled` of its own.
  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled);

  /// Enabled on an active object: the time between `WhenEnabled` and `WhenDisabled`.
  bool IsActiveAndEnabled() const { return _running; }

  void StopAllRoutines();

  /// Cancelled when the component is destroyed.
  CancellationToken DestroyToken();

  /// Takes the component off its object, at the end of the frame or at once.
  void DestroyComponent();
  void DestroyComponentNow();

 protected:
  Component() = default;

  /// Lower numbers wake, start and run earlier.
  virtual int ExecutionOrder() const { return 0; }

  /// Once, when it comes into a scene with its fields set, active or not, before anything wakes.
  virtual void WhenCreated() {}

  /// Once, when its object is first active, enabled or not. All that are loaded or activated
  /// together wake before the first of them is enabled.
  virtual void WhenAwake() {}
  virtual void WhenEnabled() {}

  /// Once, before the first frame hook.
  virtual void WhenStarted() {}
  virtual void EachPhysicsStep() {}
  virtual void EachFrame() {}
  virtual void EachLateFrame() {}
  virtual void WhenDisabled() {}

  /// Only for one that has woken. What is destroyed together with it can still be used here.
  virtual void WhenDestroyed() {}

  /// These two also reach components that are disabled or inactive. The second follows a child
  /// being added, removed, reordered or switched.
  virtual void WhenParentChanged(bool /*keptWorldPlace*/) {}
  virtual void WhenChildrenChanged() {}

  virtual void WhenFocusChanged(bool /*focused*/) {}
  virtual void WhenPauseChanged(bool /*paused*/) {}
  virtual void WhenQuitting() {}

  virtual void WhenTriggerEntered(Collider& /*other*/) {}
  virtual void WhenTriggerStayed(Collider& /*other*/) {}
  virtual void WhenTriggerExited(Collider& /*other*/) {}
  virtual void WhenCollisionEntered(const Collision& /*collision*/) {}
  virtual void WhenCollisionStayed(const Collision& /*collision*/) {}
  virtual void WhenCollisionExited(const Collision& /*collision*/) {}

 private:
  friend class ContactHooks;
  friend class GameObject;
  friend class Routine;
  friend class World;

  void CreateIfDue();
  void WakeIfDue();
  void RefreshRunning();
  void NotifyDestruction();
  void Die();
  void AdoptRoutine(const std::shared_ptr<detail::Coroutine>& routine);

  Ref<GameObject> _owner;
  std::vector<std::weak_ptr<detail::Coroutine>> _routines;
  std::optional<CancellationSource> _destruction;
  bool _enabled = true;
  bool _created = false;
  bool _awake = false;
  bool _running = false;
  bool _started = false;
  bool _scheduled = false;
  bool _dying = false;
};

}  // namespace engine
