#pragma once

#include <cstdint>
#include <utility>

namespace engine {

class Object;

template <class T>
class Schema;

namespace detail {

/// What a handle does for its target.
enum class Hold : std::uint8_t {
  Weak,       ///< Only tells whether the target is alive.
  Reference,  ///< Keeps a shared target alive; weak towards all others.
  Pin,        ///< Keeps the target's memory, even after the target is destroyed.
};

/// Who frees an object's memory.
enum class Storage : std::uint8_t {
  External,  ///< A member or a local: its C++ owner.
  Shared,    ///< An asset or a service: the last reference or pin.
  Pinned,    ///< A scene object or a component: the last pin.
};

/// The record that an object and all of its handles share. It outlives the object.
struct Lifetime {
  Object* object = nullptr;  ///< Null once the memory is freed.
  int handles = 0;
  int references = 0;
  int pins = 0;
  bool alive = true;
  Storage storage = Storage::External;

  void Retain(Hold hold);
  void Release(Hold hold);
};

/// One counted hold on a lifetime.
template <Hold kHold>
class Link {
 public:
  Link() = default;
  explicit Link(Lifetime* lifetime) : _lifetime(lifetime) {
    if (_lifetime != nullptr) {
      _lifetime->Retain(kHold);
    }
  }
  Link(const Link& other) : Link(other._lifetime) {}
  Link(Link&& other) noexcept : _lifetime(std::exchange(other._lifetime, nullptr)) {}
  Link& operator=(Link other) noexcept {
    std::swap(_lifetime, other._lifetime);
    return *this;
  }
  ~Link() {
    if (_lifetime != nullptr) {
      _lifetime->Release(kHold);
    }
  }

  Lifetime* Get() const { return _lifetime; }
  bool IsAlive() const { return _lifetime != nullptr && _lifetime->alive; }

 private:
  Lifetime* _lifetime = nullptr;
};

}  // namespace detail

/// The base of all that a `Ref` can point at, and of all that can own a listener or a tween.
class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  /// False once destroyed, although a running coroutine may still hold the memory.
  bool IsAlive() const { return _lifetime.IsAlive(); }

  /// For the engine's handles.
  detail::Lifetime* SharedLifetime() const { return _lifetime.Get(); }

 private:
  detail::Link<detail::Hold::Weak> _lifetime;
};

}  // namespace engine
