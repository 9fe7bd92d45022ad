#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/input/Keyboard.h"
#include "engine/input/TouchScreen.h"

namespace engine {

/// The fingers and keys of the current frame.
class Input : public Object {
 public:
  Input();

  /// Where the window, or a test, reports what happens. It shows from the next frame on.
  static TouchScreen& Fingers();
  static Keyboard& Keys();

  static const std::vector<Touch>& Touches() { return Fingers().Touches(); }
  static bool MultiTouch() { return Fingers().MultiTouch(); }
  static void SetMultiTouch(bool enabled) { Fingers().SetMultiTouch(enabled); }

  /// For code that knows one pointer only: where the newest finger is, or last was, in pixels.
  static Vec2 PointerPosition();
  static bool PointerWentDown();
  static bool IsPointerHeld();

  static bool WentDown(Key key) { return Keys().WentDown(key); }
  static bool IsHeld(Key key) { return Keys().IsHeld(key); }
  /// UTF-8.
  static const std::string& TypedText() { return Keys().Typed(); }

 private:
  void BeginFrame();
  void LetGo();

  TouchScreen _fingers;
  Keyboard _keys;
  Vec2 _pointerPosition;
};

}  // namespace engine
