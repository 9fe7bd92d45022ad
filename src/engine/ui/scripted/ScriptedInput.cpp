/*
 * Turns scripted gestures into finger and key events on the input system, then runs frames so that
 * the engine reacts to them. A spot is resolved to a screen point once, when it is constructed, so
 * an object that moves later is not followed. Press, Move and Release share the last point of each
 * finger, so a finger must be pressed before it can move or lift.
 */
#include "engine/ui/scripted/ScriptedInput.h"

#include <stdexcept>

#include "engine/core/Maths.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/layout/RectTransform.h"

namespace engine {
namespace {

Ref<GameObject> FindActive(const std::string& path) {
  for (const Ref<GameObject>& object : World::AllObjects()) {
    // The added slashes make only whole names match: "Close" finds "Panel/Close" but not
    // "Panel/AutoClose".
    if (("/" + object->Path()).ends_with("/" + path)) {
      return object;
    }
  }
  return nullptr;
}

GameObject& ActiveObjectAt(const std::string& path) {
  if (const Ref<GameObject> object = FindActive(path)) {
    return *object;
  }
  throw std::runtime_error("There is no active object \"" + path + "\" to touch");
}

}  // namespace

ScreenSpot::ScreenSpot(const GameObject& object) {
  // Without a rectangle the object's own origin is the spot.
  const Ref<RectTransform> rect = object.Find<RectTransform>();
  _point = LocalToScreen(object, rect ? rect->LocalRect().Centre() : Vec2());
}

ScreenSpot::ScreenSpot(const std::string& path) : ScreenSpot(ActiveObjectAt(path)) {}

void ScriptedInput::Press(ScreenSpot spot, int finger) {
  _fingers[finger] = spot.Point();
  Input::Fingers().Press(finger, spot.Point());
  RunFrame();
}

void ScriptedInput::Move(ScreenSpot spot, int finger, int frames) {
  // Throws std::out_of_range if the finger is not down.
  const Vec2 start = _fingers.at(finger);
  _fingers[finger] = spot.Point();
  for (int frame = 1; frame <= frames; ++frame) {
    // Counting from 1 makes the last step land exactly on the target: from x = 0 to 100 in 4
    // frames it visits 25, 50, 75 and 100.
    const float progress = static_cast<float>(frame) / static_cast<float>(frames);
    Input::Fingers().Move(finger, Lerp(start, spot.Point(), progress));
    RunFrame();
  }
}

void ScriptedInput::Release(int finger) {
  Input::Fingers().Release(finger, _fingers.at(finger));
  _fingers.erase(finger);
  RunFrame();
}

void ScriptedInput::Tap(ScreenSpot spot, int finger) {
  Press(spot, finger);
  Release(finger);
}

void ScriptedInput::QuickTap(ScreenSpot spot, int times, int finger) {
  // The finger is lifted again at once, so it is never entered in `_fingers`. Two taps need the
  // four frames below.
  for (int tap = 0; tap < times; ++tap) {
    Input::Fingers().Press(finger, spot.Point());
    Input::Fingers().Release(finger, spot.Point());
  }
  // A finger has one phase a frame: each tap lands in one and lifts in the next.
  for (int frame = 0; frame < 2 * times; ++frame) {
    RunFrame();
  }
}

void ScriptedInput::Drag(ScreenSpot from, ScreenSpot to, int frames, int finger) {
  Press(from, finger);
  Move(to, finger, frames);
  Release(finger);
}

void ScriptedInput::PressKey(Key key) {
  Input::Keys().Press(key);
  Input::Keys().Release(key);
  RunFrame();
}

void ScriptedInput::Type(std::string_view text) {
  Input::Keys().Type(text);
  RunFrame();
}

bool ScriptedInput::CanTouch(const GameObject& object) {
  const Vec2 point = ScreenSpot(object).Point();
  const Ref<GameObject> front = Raycasters::Front(point).object;
  // The object in front may be a descendant, such as a label, but anything else covering the
  // middle makes this false.
  return Rect{{}, Screen::Size()}.Contains(point) && front && front->IsWithin(object);
}

bool ScriptedInput::CanTouch(const std::string& path) {
  const Ref<GameObject> object = FindActive(path);
  return object && CanTouch(*object);
}

}  // namespace engine
