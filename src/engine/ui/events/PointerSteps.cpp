/*
 * Carries out the steps of a pointer's life: hovering, pressing, dragging, releasing and aborting.
 * `Press` picks the targets and stores them in the event, and the later steps send to those
 * targets and clear them. Handlers run in the middle of a step, so the order of changes to the
 * event and of calls matters throughout.
 */
#include "engine/ui/events/PointerSteps.h"

#include <algorithm>
#include <utility>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/events/Dispatch.h"
#include "engine/ui/events/Handlers.h"
#include "engine/ui/events/Selection.h"

namespace engine::pointer {
namespace {

constexpr double kDoubleClickSeconds = 0.3;

/// A small finger wobbles as it taps, and that must not count as a drag.
constexpr float kDragThresholdInches = 0.06F;

bool Includes(const std::vector<Ref<GameObject>>& objects, const Ref<GameObject>& object) {
  return std::find(objects.begin(), objects.end(), object) != objects.end();
}

void CountClick(PointerEvent& event) {
  // Each press is compared with the one before it, not with the first: presses on one object at 0,
  // 0.2 and 0.4 seconds count 1, 2 and 3.
  const bool again = event.pressed == event.lastPressed &&
                     Time::UnscaledNow() - event.clickTime < kDoubleClickSeconds;
  event.clickCount = again ? event.clickCount + 1 : 1;
  event.clickTime = Time::UnscaledNow();
  event.lastPressed = event.pressed;
}

bool HasLeftThePress(const PointerEvent& event) {
  // The threshold is a physical length: at 160 dots per inch it is 0.06 * 160 = 9.6 pixels.
  return !event.useDragThreshold ||
         glm::distance(event.position, event.pressPosition) >= kDragThresholdInches * Screen::Dpi();
}

// A target is cleared before it is told, since its handler may bring about another step.
void EndPress(PointerEvent& event) {
  event.clickTarget = nullptr;
  SendEvent(std::exchange(event.pressed, nullptr), &IPointerUp::OnPointerUp, event);
}

void EndDrag(PointerEvent& event) {
  const Ref<GameObject> target = std::exchange(event.dragTarget, nullptr);
  // A target that never began to drag is forgotten without an `OnDragEnd`.
  if (std::exchange(event.dragging, false)) {
    SendEvent(target, &IDragEnd::OnDragEnd, event);
  }
}

}  // namespace

void Hover(PointerEvent& event, const Ref<GameObject>& object) {
  std::vector<Ref<GameObject>> now;
  for (Ref<GameObject> link = object; link; link = link->Parent()) {
    now.push_back(link);
  }
  // Objects in both lists hear nothing, so moving between two buttons of one panel sends the panel
  // neither an exit nor an enter. All exits go out before the first enter, inner objects first.
  const std::vector<Ref<GameObject>> before = std::exchange(event.hovered, now);
  for (const Ref<GameObject>& left : before) {
    if (!Includes(now, left)) {
      SendEvent(left, &IPointerExit::OnPointerExit, event);
    }
  }
  for (const Ref<GameObject>& entered : now) {
    if (!Includes(before, entered)) {
      SendEvent(entered, &IPointerEnter::OnPointerEnter, event);
    }
  }
}

void Press(PointerEvent& event) {
  event.delta = {};
  event.dragging = false;
  event.useDragThreshold = true;
  event.pressPosition = event.position;
  event.underAtPress = event.under;
  // With no `ISelect` handler from the object upwards this is empty, so a press elsewhere clears
  // the selection.
  Selection::Set(FindHandler<ISelect>(event.under));

  const Ref<GameObject> taker = FindHandler<IPointerDown>(event.under);
  event.clickTarget = FindHandler<IPointerClick>(event.under);
  event.dragTarget = FindHandler<IDrag>(event.under);
  // Without a taker the click target stands in, so it still gets the pointer up and has its
  // presses counted.
  event.pressed = taker ? taker : event.clickTarget;
  CountClick(event);
  SendEvent(taker, &IPointerDown::OnPointerDown, event);
  // The handler may change the event, for instance to turn off the drag threshold, which is why
  // `useDragThreshold` is reset earlier in this step.
  SendEvent(event.dragTarget, &IDragPrepare::OnDragPrepare, event);
}

void Drag(PointerEvent& event) {
  if (!event.dragTarget || event.delta == Vec2()) {
    return;
  }
  if (!event.dragging && HasLeftThePress(event)) {
    event.dragging = true;
    SendEvent(event.dragTarget, &IDragBegin::OnDragBegin, event);
    // When a list starts to drag under a pressed button, the button gets its pointer up and loses
    // its click. An object that takes both the press and the drag keeps both.
    if (event.pressed != event.dragTarget) {
      EndPress(event);
    }
  }
  // The frame that begins a drag also sends the first `OnDrag`.
  if (event.dragging) {
    SendEvent(event.dragTarget, &IDrag::OnDrag, event);
  }
}

void Release(PointerEvent& event) {
  // `EndPress` clears the target, so it is copied first.
  const Ref<GameObject> clickTarget = event.clickTarget;
  EndPress(event);
  // The lookup goes upwards again, so lifting over another child of the same button still clicks
  // it.
  if (clickTarget == FindHandler<IPointerClick>(event.under)) {
    SendEvent(clickTarget, &IPointerClick::OnPointerClick, event);
  }
  // The drop is sent before the drag ends, while `dragTarget` still tells its handler what was
  // dragged.
  if (event.dragging) {
    SendEventUpwards(event.under, &IDrop::OnDrop, event);
  }
  EndDrag(event);
}

void Abort(PointerEvent& event) {
  // Copied because `EndPress` empties the field, and the selection check below needs it.
  const Ref<GameObject> pressed = event.pressed;
  EndDrag(event);
  EndPress(event);
  if (pressed == Selection::Current()) {
    Selection::Set(nullptr);
  } else {
    SendEvent(pressed, &IDeselect::OnDeselect);
  }
  Hover(event, nullptr);
}

}  // namespace engine::pointer
