#pragma once

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Object.h"

namespace engine {

/// Thrown when an empty `Ref`, or one whose target is destroyed, is used.
class DeadReferenceError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

namespace detail {

[[noreturn]] void ThrowDeadReference(const std::type_info& pointerType, bool wasSet);

template <class T>
Lifetime* LifetimeOf(T* target) {
  if (target == nullptr) {
    return nullptr;
  }
  if constexpr (std::is_base_of_v<Object, T>) {
    return target->SharedLifetime();
  } else {
    return dynamic_cast<const Object&>(*target).SharedLifetime();
  }
}

}  // namespace detail

/// The handle that game code stores: false once its target is destroyed, and throwing when used
/// then. It keeps assets and services alive; scene objects and components belong to their scene.
/// `T` may be only declared, and may be an interface that some `Object` implements.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : _target(target), _link(detail::LifetimeOf(target)) {}
  Ref(T& target) : Ref(&target) {}

  template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
  Ref(const Ref<U>& other) : _target(other.Get()), _link(other.SharedLifetime()) {}

  explicit operator bool() const { return _link.IsAlive(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!_link.IsAlive()) {
      detail::ThrowDeadReference(typeid(T*), _link.Get() != nullptr);
    }
    return *_target;
  }

  /// The target, or null. Not to be stored.
  T* Get() const { return _link.IsAlive() ? _target : nullptr; }

  /// The same target as a `U`; empty when it is none.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Get());
  }

  template <class U>
  bool operator==(const Ref<U>& other) const {
    return SharedLifetime() == other.SharedLifetime();
  }
  bool operator==(const T* other) const { return Get() == other; }

  detail::Lifetime* SharedLifetime() const { return _link.Get(); }

 private:
  T* _target = nullptr;
  detail::Link<detail::Hold::Reference> _link;
};

/// Makes an asset or a service, which lives as long as some `Ref` points at it.
template <class T, class... Args>
Ref<T> Make(Args&&... args) {
  Ref<T> made(new T(std::forward<Args>(args)...));
  made.SharedLifetime()->storage = detail::Storage::Shared;
  return made;
}

/// Holds an object's memory, destroyed or not. The engine keeps scene objects with it.
template <class T>
class Pinned {
 public:
  Pinned() = default;
  explicit Pinned(T& target) : _target(&target), _link(target.SharedLifetime()) {}

  /// Takes over an object made with `new`.
  static Pinned Adopt(T* made) {
    made->SharedLifetime()->storage = detail::Storage::Pinned;
    return Pinned(*made);
  }

  T* Get() const { return _target; }
  T* operator->() const { return _target; }
  T& operator*() const { return *_target; }

 private:
  T* _target = nullptr;
  detail::Link<detail::Hold::Pin> _link;
};

/// Names the owner of a listener or a tween without keeping it alive. Pass `this` or a `Ref`.
class WeakOwner {
 public:
  WeakOwner() = default;
  WeakOwner(const Object& owner) : _link(owner.SharedLifetime()) {}
  WeakOwner(const Object* owner) : _link(detail::LifetimeOf(owner)) {}
  template <class T>
  WeakOwner(const Ref<T>& owner) : _link(owner.SharedLifetime()) {}

  bool IsSet() const { return _link.Get() != nullptr; }
  bool IsAlive() const { return _link.IsAlive(); }
  Object* Get() const { return IsAlive() ? _link.Get()->object : nullptr; }

  /// Keeps the owner's memory while the result lives.
  detail::Link<detail::Hold::Pin> Pin() const {
    return detail::Link<detail::Hold::Pin>(_link.Get());
  }

  bool operator==(const WeakOwner& other) const { return _link.Get() == other._link.Get(); }

 private:
  detail::Link<detail::Hold::Weak> _link;
};

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
  std::size_t operator()(const engine::Ref<T>& ref) const {
    return std::hash<const void*>()(ref.SharedLifetime());
  }
};
