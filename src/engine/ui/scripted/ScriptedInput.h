#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/input/Key.h"

namespace engine {

/// A point of the screen, given in pixels or as the middle of an object.
class ScreenSpot {
 public:
  ScreenSpot(float x, float y) : _point(x, y) {}
  ScreenSpot(Vec2 point) : _point(point) {}
  ScreenSpot(const GameObject& object);
  ScreenSpot(const Component& component) : ScreenSpot(component.Owner()) {}
  template <class T>
  ScreenSpot(const Ref<T>& target) : ScreenSpot(*target) {}
  /// The first active object with that name, or with that path: "Panel/Close". Throws if none has.
  ScreenSpot(const std::string& path);
  ScreenSpot(const char* path) : ScreenSpot(std::string(path)) {}

  Vec2 Point() const { return _point; }

 private:
  Vec2 _point;
};

/// Plays with fingers and keys through the real input system, for tests and tools. Every action
/// runs the frames that it takes, so its effects are there when it returns.
class ScriptedInput {
 public:
  virtual ~ScriptedInput() = default;

  void Press(ScreenSpot spot, int finger = 0);
  /// In even steps, one a frame.
  void Move(ScreenSpot spot, int finger = 0, int frames = 1);
  void Release(int finger = 0);
  void Tap(ScreenSpot spot, int finger = 0);
  /// Presses and lets go `times` over before the next frame, as a window reports a click that was
  /// quicker than a frame, then runs the frames that the fingers take to come down and lift.
  void QuickTap(ScreenSpot spot, int times = 1, int finger = 0);
  /// Lets go at full speed, as in a fling.
  void Drag(ScreenSpot from, ScreenSpot to, int frames = 20, int finger = 0);

  void PressKey(Key key);
  void PressBack() { PressKey(Key::Back); }
  void Type(std::string_view text);

  /// Whether its middle is on the screen, and a finger there would land on it or on a part of it.
  static bool CanTouch(const GameObject& object);
  /// False, too, while there is no such object.
  static bool CanTouch(const std::string& path);

 protected:
  virtual void RunFrame() = 0;

 private:
  std::map<int, Vec2> _fingers;
};

}  // namespace engine
