#pragma once

#include "engine/ui/events/PointerEvent.h"

/// The steps in the life of a pointer, from which an input module is put together. Each sends the
/// events that are due and updates the record.
namespace engine::pointer {

/// Exit for what the pointer has left and enter for what is new. `object` may be empty.
void Hover(PointerEvent& event, const Ref<GameObject>& object);

/// Changes the selection, sends pointer-down, counts the click and picks the targets.
void Press(PointerEvent& event);

/// Begins a drag once the pointer has moved far enough, and carries it on. A press that another
/// object than the dragged one took ends there, without a click.
void Drag(PointerEvent& event);

/// Pointer-up, the click, the drop and the end of the drag.
void Release(PointerEvent& event);

/// The end of the drag, pointer-up, deselect and exit, without a click or a drop.
void Abort(PointerEvent& event);

}  // namespace engine::pointer
