/*
 * Feeds each touch of the frame through a lasting record for its finger and then through the steps
 * that send pointer events. The record is first moved to the new position, and the touch's phase
 * then picks the steps. Records stay in the map between frames, which lets a later step know what
 * an earlier one began.
 */
#include "engine/ui/events/InputModule.h"

#include "engine/ui/events/Dispatch.h"
#include "engine/ui/events/Handlers.h"
#include "engine/ui/events/PointerSteps.h"
#include "engine/ui/events/Selection.h"

namespace engine {

void InputModule::Deactivate() {
  for (auto& [id, event] : _pointers) {
    pointer::Abort(event);
  }
  // `Abort` clears the selection only where it is the pressed object, so any other selection is
  // dropped here.
  Selection::Set(nullptr);
}

void InputModule::Process() {
  SendSelectedUpdate();
  for (const Touch& touch : Source().Touches()) {
    // A finger that was already down, in the scene before, must not press what is under it now.
    if (touch.phase == TouchPhase::Began || HasPointer(touch.fingerId)) {
      ProcessTouch(touch);
    }
  }
}

void InputModule::ProcessTouch(const Touch& touch) {
  PointerEvent& event = PointerOf(touch);
  if (touch.phase == TouchPhase::Cancelled) {
    pointer::Abort(event);
  } else if (touch.phase == TouchPhase::Ended) {
    // The release goes first, so handlers hear of the up and the click before the pointer's exit.
    pointer::Release(event);
    pointer::Hover(event, nullptr);
  } else if (touch.phase == TouchPhase::Began) {
    // Entering comes before the press, so an object knows of the pointer before it is pressed.
    pointer::Hover(event, event.under);
    pointer::Press(event);
  } else {
    pointer::Hover(event, event.under);
    pointer::Drag(event);
  }
}

InputSource& InputModule::Source() {
  const Ref<InputSource> source = Owner().Find<InputSource>();
  return source ? *source : *Owner().Add<InputSource>();
}

PointerEvent& InputModule::PointerOf(const Touch& touch) {
  PointerEvent& event = MovePointer(touch.fingerId, touch.position);
  if (touch.phase == TouchPhase::Began) {
    // The record may still hold the place where this finger last lifted, and the jump from there
    // is no movement.
    event.delta = {};
  } else if (touch.phase == TouchPhase::Cancelled) {
    event.under = nullptr;
  }
  return event;
}

PointerEvent& InputModule::PointerOf(const MouseState& mouse, MouseButton button) {
  // Left, right and middle become -1, -2 and -3, so each button has a record of its own.
  PointerEvent& event = MovePointer(-1 - static_cast<int>(button), mouse.position);
  event.wheel = mouse.wheel;
  return event;
}

PointerEvent& InputModule::MovePointer(int pointerId, Vec2 position) {
  const PointerEvent fresh{.pointerId = pointerId, .position = position};
  // An existing record is left as it is, so its press, drag and click count carry over.
  PointerEvent& event = _pointers.try_emplace(pointerId, fresh).first->second;
  // Must come before the position is overwritten: from x 100 to 130 the delta is 30. A fresh
  // record already has the new position, so its delta is zero.
  event.delta = position - event.position;
  event.position = position;
  event.under = Raycasters::Front(position).object;
  return event;
}

bool InputModule::SendSelectedUpdate() {
  NavigationEvent event;
  SendEvent(Selection::Current(), &ISelectedUpdate::OnSelectedUpdate, event);
  return event.used;
}

}  // namespace engine
