#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

/// The object's active and enabled components that implement `Handler`.
template <class Handler>
std::vector<Ref<Handler>> HandlersOn(const Ref<GameObject>& object) {
  // While a scene is torn down, its objects are off before their components have been told.
  if (!object || !object->IsActive()) {
    return {};
  }
  std::vector<Ref<Handler>> handlers = object->FindAll<Handler>();
  std::erase_if(handlers, [](const Ref<Handler>& handler) {
    return !handler.template As<Component>()->IsActiveAndEnabled();
  });
  return handlers;
}

/// The nearest object, from this one upwards, that would take the event.
template <class Handler>
Ref<GameObject> FindHandler(Ref<GameObject> object) {
  while (object && HandlersOn<Handler>(object).empty()) {
    object = object->Parent();
  }
  return object;
}

/// Calls the handlers on one object, which may be empty:
/// `SendEvent(event.pressed, &IPointerUp::OnPointerUp, event)`.
template <class Handler, class... Params, class... Args>
void SendEvent(const Ref<GameObject>& object, void (Handler::*method)(Params...), Args&... args) {
  for (const Ref<Handler>& handler : HandlersOn<Handler>(object)) {
    if (handler) {
      Guarded([&] { ((*handler).*method)(args...); });
    }
  }
}

/// Calls the handlers of the nearest object that has some, and returns that object.
template <class Handler, class... Params, class... Args>
Ref<GameObject> SendEventUpwards(const Ref<GameObject>& object, void (Handler::*method)(Params...),
                                 Args&... args) {
  const Ref<GameObject> taker = FindHandler<Handler>(object);
  SendEvent(taker, method, args...);
  return taker;
}

}  // namespace engine
