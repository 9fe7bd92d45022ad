#pragma once

#include <string>

#include "engine/Scripting.h"
#include "engine/ui/events/InputModule.h"
#include "engine/ui/events/PointerEvent.h"
#include "foundations/touch/RecentTouchOnlyInput.h"

namespace engine {
class Button;
}  // namespace engine

namespace Kelvora::RecentTouchOnlyInput {

/// Turns the finger that the `RecentTouchOnlyInput` of its object has chosen into pointer events,
/// or else the mouse, and sends the keys to the selected object.
class RecentTouchOnlyInputModule : public InputModule {
 public:
  static void Describe(Schema<RecentTouchOnlyInputModule>& schema);

  void UpdateModule() override;
  bool ShouldActivate() override;
  void Activate() override;
  void Process() override;

  std::string horizontalAxis = "Horizontal";
  std::string verticalAxis = "Vertical";
  std::string submitButton = "Submit";
  std::string cancelButton = "Cancel";
  /// A held direction first repeats after the delay, in seconds, and then at this rate.
  float inputActionsPerSecond = 10;
  float repeatDelay = 0.5F;

 protected:
  void WhenAwake() override;

  static void ProcessTouchPress(PointerEvent& event, bool pressed, bool released);
  void ProcessMouseEvent(const MouseState& mouse);
  static void ProcessMousePress(PointerEvent& event, const MouseState::Button& button);
  /// These tell whether the selected object used the event.
  bool SendMoveEventToSelectedObject();
  bool SendSubmitEventToSelectedObject();
  /// What is under the mouse.
  const Ref<GameObject>& GetCurrentFocusedGameObject() const { return _focusedObject; }

 private:
  /// False when the chosen finger is not down.
  bool ProcessTouchEvents();
  void HandleTouchCancel(const Touch& touch);
  Vec2 RawMoveVector() const;

  bool m_ForceModuleActive = false;
  Ref<RecentTouchOnlyInput> _input;
  Ref<GameObject> _focusedObject;
  Vec2 m_LastMousePosition;
  Vec2 m_MousePosition;
  Vec2 m_LastMoveVector;
  double m_PrevActionTime = -kInfinity;
  int m_ConsecutiveMoveCount = 0;
};

}  // namespace Kelvora::RecentTouchOnlyInput
