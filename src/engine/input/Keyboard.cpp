#include "engine/input/Keyboard.h"

namespace engine {

void Keyboard::Press(Key key) {
  _next.pressed.insert(key);
  _next.held.insert(key);
  // These two go among the typed characters, so that a slow frame keeps their order.
  if (key == Key::Backspace || key == Key::Enter) {
    Type(key == Key::Enter ? "\n" : "\b");
  }
}

void Keyboard::Release(Key key) {
  _next.held.erase(key);
}

void Keyboard::BeginFrame() {
  _current = _next;
  _next.pressed.clear();
  _next.typed.clear();
}

}  // namespace engine
