#pragma once

#include <map>

#include "engine/ui/events/InputSource.h"
#include "engine/ui/events/PointerEvent.h"

namespace engine {

/// Turns input into pointer events, for every finger at once. A subclass on the event system's
/// object takes its place, and builds its own rules from the steps of "PointerSteps.h".
class InputModule : public Component {
 public:
  /// Every frame, whether the module has been activated or not.
  virtual void UpdateModule() {}
  /// Asked every frame until it holds.
  virtual bool ShouldActivate() { return IsActiveAndEnabled(); }
  virtual void Activate() {}
  /// Ends every press and drag, without a click, and clears the selection.
  virtual void Deactivate();
  /// Every frame once activated.
  virtual void Process();

 protected:
  /// The source on this object; a plain one is added when there is none.
  InputSource& Source();

  /// The finger's record, made if need be, with its position, delta and object brought up to date.
  PointerEvent& PointerOf(const Touch& touch);
  PointerEvent& PointerOf(const MouseState& mouse, MouseButton button);
  bool HasPointer(int pointerId) const { return _pointers.contains(pointerId); }
  void RemovePointer(int pointerId) { _pointers.erase(pointerId); }

  /// Returns whether the selected object used the event.
  static bool SendSelectedUpdate();

 private:
  void ProcessTouch(const Touch& touch);
  PointerEvent& MovePointer(int pointerId, Vec2 position);

  std::map<int, PointerEvent> _pointers;
};

}  // namespace engine
