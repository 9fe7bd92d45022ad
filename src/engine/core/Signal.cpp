#include "engine/core/Signal.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine::detail {

void ListenerList::Unsubscribe(const WeakOwner& owner) {
  RemoveIf([&](const Listener& listener) { return listener.owner == owner; });
}

void ListenerList::Unsubscribe(ListenerId id) {
  RemoveIf([&](const Listener& listener) { return listener.id == id; });
}

void ListenerList::Clear() {
  RemoveIf([](const Listener& /*listener*/) { return true; });
}

bool ListenerList::HasListeners() const {
  return std::ranges::any_of(_listeners,
                             [](const auto& listener) { return listener->owner.IsAlive(); });
}

ListenerId ListenerList::Add(WeakOwner owner, std::shared_ptr<Listener> listener) {
  RemoveIf([](const Listener& other) { return !other.owner.IsAlive(); });
  listener->owner = std::move(owner);
  listener->id = static_cast<ListenerId>(++_lastId);
  return _listeners.emplace_back(std::move(listener))->id;
}

void ListenerList::ForEach(const std::function<void(Listener&)>& call) const {
  // A copy, because a listener may change the list or even end the signal itself.
  for (const std::shared_ptr<Listener>& listener : std::vector(_listeners)) {
    if (!listener->removed && listener->owner.IsAlive()) {
      const auto pin = listener->owner.Pin();
      Guarded([&] { call(*listener); });
    }
  }
}

void ListenerList::RemoveIf(const std::function<bool(const Listener&)>& matches) {
  // What a callback has captured may unsubscribe as it ends, so it ends after the list is whole.
  std::vector<std::shared_ptr<Listener>> removed;
  for (const std::shared_ptr<Listener>& listener : _listeners) {
    if (matches(*listener)) {
      listener->removed = true;
      removed.push_back(listener);
    }
  }
  std::erase_if(_listeners, [](const auto& listener) { return listener->removed; });
}

}  // namespace engine::detail
