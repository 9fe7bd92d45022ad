#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

/// Names one subscription, for an owner that has several on a signal.
enum class ListenerId : std::uint32_t { None };

namespace detail {

struct Listener {
  WeakOwner owner;
  ListenerId id = ListenerId::None;
  bool removed = false;
};

/// The bookkeeping of a `Signal`, apart from its argument types.
class ListenerList {
 public:
  void Unsubscribe(const WeakOwner& owner);
  void Unsubscribe(ListenerId id);
  void Clear();
  bool HasListeners() const;

 protected:
  ListenerList() = default;
  ListenerId Add(WeakOwner owner, std::shared_ptr<Listener> listener);
  void ForEach(const std::function<void(Listener&)>& call) const;

 private:
  void RemoveIf(const std::function<bool(const Listener&)>& matches);

  std::vector<std::shared_ptr<Listener>> _listeners;
  std::uint32_t _lastId = 0;
};

}  // namespace detail

/// Calls its listeners in the order of subscription. A listener whose owner is gone is dropped, one
/// that throws is logged, and one that is added while the signal fires waits for the next time.
template <class... Args>
class Signal : public detail::ListenerList {
 public:
  ListenerId Subscribe(WeakOwner owner, std::function<void(Args...)> callback) {
    auto listener = std::make_shared<TypedListener>();
    listener->callback = std::move(callback);
    return Add(std::move(owner), std::move(listener));
  }

  /// The method takes either the signal's arguments or none.
  template <class T, class Method>
    requires std::is_member_function_pointer_v<Method>
  ListenerId Subscribe(T* owner, Method method) {
    return Subscribe(WeakOwner(owner), [owner, method]([[maybe_unused]] Args... args) {
      if constexpr (std::is_invocable_v<Method, T*, Args...>) {
        (owner->*method)(args...);
      } else {
        (owner->*method)();
      }
    });
  }

  void Emit(Args... args) const {
    ForEach([&](detail::Listener& listener) {
      static_cast<TypedListener&>(listener).callback(args...);
    });
  }

 private:
  struct TypedListener : detail::Listener {
    std::function<void(Args...)> callback;
  };
};

}  // namespace engine
