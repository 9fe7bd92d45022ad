/*
 * Keeps the current selection in one shared `Selection` and reports each change of it, deselect
 * before select.
 */
#include "engine/ui/events/Selection.h"

#include <utility>

#include "engine/core/App.h"
#include "engine/ui/events/Dispatch.h"
#include "engine/ui/events/Handlers.h"

namespace engine {

Ref<GameObject> Selection::Current() {
  return App::Get<Selection>()._current;
}

void Selection::Set(const Ref<GameObject>& object) {
  if (object == Current()) {
    return;
  }
  // The new object is stored first, so a handler of either event already sees it in `Current`.
  SendEvent(std::exchange(App::Get<Selection>()._current, object), &IDeselect::OnDeselect);
  SendEvent(object, &ISelect::OnSelect);
}

}  // namespace engine
