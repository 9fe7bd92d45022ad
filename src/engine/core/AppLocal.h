#pragma once

#include "engine/core/App.h"

namespace engine {

/// A static variable that starts afresh with every app:
///
///     static inline AppLocal<Ref<Items>> Instance;
///     static inline AppLocal<bool> AutoMode{true};
///
/// `*` gives the value. `->` reaches its members, or the target's when the value is a `Ref`.
template <class T>
class AppLocal {
 public:
  AppLocal() = default;
  explicit AppLocal(T initial) : _initial(std::make_shared<const T>(std::move(initial))) {}
  AppLocal(const AppLocal&) = delete;
  AppLocal& operator=(const AppLocal&) = delete;
  ~AppLocal() = default;

  AppLocal& operator=(T value) {
    **this = std::move(value);
    return *this;
  }

  T& operator*() const {
    App& app = App::Current();
    void* value = app.Slot(_slot);
    return *static_cast<T*>(value != nullptr ? value : app.Fill(_slot, MakeValue()));
  }

  auto* operator->() const {
    if constexpr (requires(T& value) { value.operator->(); }) {
      return (**this).operator->();
    } else {
      return &**this;
    }
  }

  explicit operator bool() const { return static_cast<bool>(**this); }

 private:
  std::shared_ptr<T> MakeValue() const {
    if constexpr (std::is_copy_constructible_v<T>) {
      if (_initial) {
        return std::make_shared<T>(*_initial);
      }
    }
    return std::make_shared<T>();
  }

  std::size_t _slot = detail::NewAppSlot();
  std::shared_ptr<const T> _initial;
};

}  // namespace engine
