#pragma once

#include <any>
#include <array>
#include <span>
#include <string>
#include <vector>

#include "engine/content/Codec.h"
#include "engine/core/Signal.h"

namespace engine {

/// One call that content has wired to an event.
class WiredCall {
 public:
  /// `eventArguments` are the types that the event would pass on.
  static std::vector<WiredCall> ReadAll(const Node& node, ReadOrigin origin,
                                        std::span<const std::type_info* const> eventArguments);

  /// Empty when the target is gone.
  const Ref<Object>& Target() const { return _target; }
  const std::string& ActionName() const { return _action->name; }

  /// Does nothing when the target is gone; a failure is logged.
  void Invoke(std::span<const std::any> eventArguments) const;
  void Remap(const CopyMap& map);

 private:
  WiredCall(const Node& node, ReadOrigin origin,
            std::span<const std::type_info* const> eventArguments);
  void Aim(const std::string& text, const Node& node, ReadOrigin origin);

  Ref<Object> _target;
  const ActionInfo* _action = nullptr;
  std::any _argument;
};

/// A signal that content can wire as well. The wired calls run first, and only they are copied.
template <class... Args>
class Event : public Signal<Args...> {
 public:
  Event() = default;
  Event(const Event& other) : Signal<Args...>(), _calls(other._calls) {}
  Event& operator=(const Event& other) {
    if (this != &other) {
      _calls = other._calls;
    }
    return *this;
  }
  ~Event() = default;

  void Emit(Args... args) const {
    const std::array<std::any, sizeof...(Args)> arguments{std::any(args)...};
    for (const WiredCall& call : std::vector(_calls)) {
      call.Invoke(arguments);
    }
    Signal<Args...>::Emit(args...);
  }

  const std::vector<WiredCall>& WiredCalls() const { return _calls; }

 private:
  friend struct Codec<Event>;

  std::vector<WiredCall> _calls;
};

template <class... Args>
struct Codec<Event<Args...>> {
  static void Read(const Node& node, Event<Args...>& event, ReadOrigin origin) {
    const std::array<const std::type_info*, sizeof...(Args)> types{&typeid(Args)...};
    event._calls = WiredCall::ReadAll(node, origin, types);
  }

  static void Remap(Event<Args...>& event, const CopyMap& map) {
    for (WiredCall& call : event._calls) {
      call.Remap(map);
    }
  }
};

}  // namespace engine
