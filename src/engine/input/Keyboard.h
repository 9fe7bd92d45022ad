#pragma once

#include <set>
#include <string>
#include <string_view>

#include "engine/input/Key.h"

namespace engine {

/// Collects key reports and typed text, which arrive at any moment, and shows them frame by frame.
class Keyboard {
 public:
  /// A key that repeats while it is held may be pressed again without a release.
  void Press(Key key);
  void Release(Key key);
  void ReleaseAll() { _next.held.clear(); }
  /// `text` is UTF-8.
  void Type(std::string_view text) { _next.typed += text; }

  void BeginFrame();
  /// True in the one frame after a press, even if the key is already up again.
  bool WentDown(Key key) const { return _current.pressed.contains(key); }
  bool IsHeld(Key key) const { return _current.held.contains(key) || WentDown(key); }
  const std::string& Typed() const { return _current.typed; }

 private:
  struct State {
    std::set<Key> pressed;
    std::set<Key> held;
    std::string typed;
  };

  State _current;
  State _next;
};

}  // namespace engine
