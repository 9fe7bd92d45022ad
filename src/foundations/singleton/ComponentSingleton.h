#pragma once

#include "engine/Scripting.h"
#include "engine/core/TypeName.h"
#include "engine/core/World.h"

/// The base of an app-wide component that exists once; `T` is the derived class itself. The first
/// to wake is kept across scene loads, and later ones remove themselves.
template <class T>
class ComponentSingleton : public Component {
 public:
  /// Finds or creates the one instance. Empty once it has been destroyed, so that nothing is
  /// created again while the app shuts down.
  static Ref<T> Instance() {
    if (!State().instance && !IsDestroyed()) {
      const Ref<T> existing = FindExistingInstance();
      State().instance = existing ? existing : CreateNewInstance();
    }
    return State().instance;
  }

  static bool IsAwakened() { return State().awakened; }
  static bool IsStarted() { return State().started; }
  static bool IsDestroyed() { return State().destroyed; }

 protected:
  /// These two run once in the app's life.
  virtual void OnAwakened() {}
  virtual void OnStarted() {}

  /// Only for the kept instance.
  virtual void OnDestroyed() {}

  void WhenAwake() final {
    if (State().instance && !IsKept()) {
      DestroyComponentNow();
      return;
    }
    State().instance = static_cast<T*>(this);
    Owner().KeepAcrossScenes();
    if (!IsAwakened()) {
      OnAwakened();
      State().awakened = true;
    }
  }

  void WhenStarted() final {
    if (!IsStarted()) {
      OnStarted();
      State().started = true;
    }
  }

  void WhenDestroyed() final {
    if (IsKept()) {
      State().destroyed = true;
      OnDestroyed();
    }
  }

 private:
  friend T;
  ComponentSingleton() = default;

  /// One for each `T`.
  struct SharedState {
    Ref<T> instance;
    bool awakened = false;
    bool started = false;
    bool destroyed = false;
  };

  static SharedState& State() { return App::Get<SharedState>(); }
  static Ref<T> FindExistingInstance() { return World::Find<T>(); }

  static Ref<T> CreateNewInstance() {
    return GameObject::Create("__" + TypeName(typeid(T)) + " (Singleton)")->template Add<T>();
  }

  bool IsKept() const { return State().instance.Get() == this; }
};

namespace Kelvora::ComponentSingletone {
using ::ComponentSingleton;
}
