/*
 * Advances one touch screen and one keyboard at the input phase of each frame, and answers static
 * queries from what they then hold. Losing focus cancels touches and releases keys, which queries
 * see after the next BeginFrame.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/core/App.h"

namespace engine {

Input::Input() {
  App::At(Phase::Input).Subscribe(this, &Input::BeginFrame);
  // The releases happen while another app is in front, so they would never arrive.
  App::Current().FocusChanged.Subscribe(this, [this](bool focused) {
    if (!focused) {
      LetGo();
    }
  });
}

TouchScreen& Input::Fingers() {
  return App::Get<Input>()._fingers;
}

Keyboard& Input::Keys() {
  return App::Get<Input>()._keys;
}

Vec2 Input::PointerPosition() {
  return App::Get<Input>()._pointerPosition;
}

bool Input::PointerWentDown() {
  return std::ranges::find(Touches(), TouchPhase::Began, &Touch::phase) != Touches().end();
}

bool Input::IsPointerHeld() {
  return !std::ranges::all_of(Touches(), &Touch::IsOver);
}

void Input::BeginFrame() {
  _fingers.BeginFrame();
  _keys.BeginFrame();
  // The last touch is the newest. Without touches the pointer stays where it was.
  if (!_fingers.Touches().empty()) {
    _pointerPosition = _fingers.Touches().back().position;
  }
}

void Input::LetGo() {
  _fingers.CancelAll();
  _keys.ReleaseAll();
}

}  // namespace engine
