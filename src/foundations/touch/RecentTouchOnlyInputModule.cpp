#include "foundations/touch/RecentTouchOnlyInputModule.h"

#include <cmath>
#include <optional>
#include <utility>

#include "engine/content/Schema.h"
#include "engine/ui/events/Dispatch.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/Handlers.h"
#include "engine/ui/events/PointerSteps.h"
#include "engine/ui/events/Selection.h"
#include "engine/ui/widgets/Button.h"

namespace Kelvora::RecentTouchOnlyInput {

namespace {

constexpr float kMoveDeadZone = 0.6F;

Vec2 DirectionOf(Vec2 move) {
  if (glm::length(move) < kMoveDeadZone) {
    return {};
  }
  return std::abs(move.x) > std::abs(move.y) ? Vec2(Sign(move.x), 0) : Vec2(0, Sign(move.y));
}

}  // namespace

void RecentTouchOnlyInputModule::Describe(Schema<RecentTouchOnlyInputModule>& schema) {
  schema.Field("m_HorizontalAxis", &RecentTouchOnlyInputModule::horizontalAxis);
  schema.Field("m_VerticalAxis", &RecentTouchOnlyInputModule::verticalAxis);
  schema.Field("m_SubmitButton", &RecentTouchOnlyInputModule::submitButton);
  schema.Field("m_CancelButton", &RecentTouchOnlyInputModule::cancelButton);
  schema.Field("m_InputActionsPerSecond", &RecentTouchOnlyInputModule::inputActionsPerSecond);
  schema.Field("m_RepeatDelay", &RecentTouchOnlyInputModule::repeatDelay);
  schema.Field("m_ForceModuleActive", &RecentTouchOnlyInputModule::m_ForceModuleActive);
}

void RecentTouchOnlyInputModule::WhenAwake() {
  _input = Owner().Find<RecentTouchOnlyInput>();
  _input->OnTouchCancel.Subscribe(this, &RecentTouchOnlyInputModule::HandleTouchCancel);
}

void RecentTouchOnlyInputModule::UpdateModule() {
  if (!EventSystem::Current()->IsFocused()) {
    // No release will be heard of, so nothing may stay held.
    Deactivate();
  } else if (const std::optional<MouseState> mouse = _input->Mouse()) {
    m_LastMousePosition = std::exchange(m_MousePosition, mouse->position);
  }
}

bool RecentTouchOnlyInputModule::ShouldActivate() {
  const std::optional<MouseState> mouse = _input->Mouse();
  const bool mouseIsUsed =
      m_MousePosition != m_LastMousePosition || (mouse && mouse->Of(MouseButton::Left).wentDown);
  const bool keysAreUsed = _input->ButtonWentDown(submitButton) ||
                           _input->ButtonWentDown(cancelButton) || RawMoveVector() != Vec2();
  return InputModule::ShouldActivate() &&
         (m_ForceModuleActive || keysAreUsed || mouseIsUsed || !_input->Touches().empty());
}

void RecentTouchOnlyInputModule::Activate() {
  const Ref<EventSystem> system = EventSystem::Current();
  if (system->IsFocused() && !Selection::Current()) {
    Selection::Set(system->FirstSelected());
  }
}

void RecentTouchOnlyInputModule::Process() {
  const Ref<EventSystem> system = EventSystem::Current();
  if (!system->IsFocused()) {
    return;
  }
  const bool navigates = !SendSelectedUpdate() && system->SendsNavigationEvents();
  const std::optional<MouseState> mouse = _input->Mouse();
  if (!ProcessTouchEvents() && mouse) {
    ProcessMouseEvent(*mouse);
  }
  if (navigates && !SendMoveEventToSelectedObject()) {
    SendSubmitEventToSelectedObject();
  }
}

bool RecentTouchOnlyInputModule::ProcessTouchEvents() {
  _input->ProcessTouches();
  const std::optional<Touch> touch = _input->MostRecentTouch();
  if (!touch) {
    return false;
  }
  const bool pressed = touch->phase == TouchPhase::Began || !HasPointer(touch->fingerId);
  PointerEvent& event = PointerOf(*touch);
  ProcessTouchPress(event, pressed, touch->IsOver());
  if (touch->IsOver()) {
    RemovePointer(touch->fingerId);
  } else {
    pointer::Hover(event, event.under);
    pointer::Drag(event);
  }
  return true;
}

void RecentTouchOnlyInputModule::ProcessTouchPress(PointerEvent& event, bool pressed,
                                                   bool released) {
  if (pressed) {
    pointer::Hover(event, event.under);
    pointer::Press(event);
  }
  if (released) {
    pointer::Release(event);
    pointer::Hover(event, nullptr);
  }
}

void RecentTouchOnlyInputModule::HandleTouchCancel(const Touch& touch) {
  pointer::Abort(PointerOf(touch));
}

void RecentTouchOnlyInputModule::ProcessMouseEvent(const MouseState& mouse) {
  PointerEvent& left = PointerOf(mouse, MouseButton::Left);
  _focusedObject = left.under;
  ProcessMousePress(left, mouse.Of(MouseButton::Left));
  pointer::Hover(left, left.under);
  pointer::Drag(left);
  for (const MouseButton button : {MouseButton::Right, MouseButton::Middle}) {
    PointerEvent& other = PointerOf(mouse, button);
    ProcessMousePress(other, mouse.Of(button));
    pointer::Drag(other);
  }
  if (mouse.wheel != Vec2()) {
    SendEventUpwards(left.under, &IWheel::OnWheel, left);
  }
}

void RecentTouchOnlyInputModule::ProcessMousePress(PointerEvent& event,
                                                   const MouseState::Button& button) {
  if (button.wentDown) {
    pointer::Press(event);
  }
  if (button.wentUp) {
    pointer::Release(event);
  }
}

Vec2 RecentTouchOnlyInputModule::RawMoveVector() const {
  return {_input->AxisValue(horizontalAxis), _input->AxisValue(verticalAxis)};
}

bool RecentTouchOnlyInputModule::SendMoveEventToSelectedObject() {
  const Vec2 move = RawMoveVector();
  NavigationEvent event{.direction = DirectionOf(move)};
  if (event.direction == Vec2()) {
    m_ConsecutiveMoveCount = 0;
    return false;
  }
  const bool isSimilar = glm::dot(move, m_LastMoveVector) > 0;
  const float wait =
      isSimilar && m_ConsecutiveMoveCount == 1 ? repeatDelay : 1 / inputActionsPerSecond;
  if (Time::UnscaledNow() <= m_PrevActionTime + wait) {
    return false;
  }
  SendEvent(Selection::Current(), &INavigate::OnNavigate, event);
  m_ConsecutiveMoveCount = isSimilar ? m_ConsecutiveMoveCount + 1 : 1;
  m_PrevActionTime = Time::UnscaledNow();
  m_LastMoveVector = move;
  return event.used;
}

bool RecentTouchOnlyInputModule::SendSubmitEventToSelectedObject() {
  NavigationEvent event;
  if (_input->ButtonWentDown(submitButton)) {
    SendEvent(Selection::Current(), &ISubmit::OnSubmit, event);
  }
  if (_input->ButtonWentDown(cancelButton)) {
    SendEvent(Selection::Current(), &ICancel::OnCancel, event);
  }
  return event.used;
}

}  // namespace Kelvora::RecentTouchOnlyInput
