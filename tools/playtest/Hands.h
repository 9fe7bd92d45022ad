#pragma once

#include <functional>
#include <stdexcept>
#include <string_view>

#include "engine/Scripting.h"
#include "engine/ui/scripted/ScriptedInput.h"

/// The game did not get where the player was waiting for it.
class Stuck : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// All that a player can do: touch the screen, and let time pass.
class Hands : public ScriptedInput {
 public:
  /// `runFrame` runs one frame of the app.
  explicit Hands(std::function<void()> runFrame) : _runFrame(std::move(runFrame)) {}

  /// Seconds of game time.
  void Wait(float seconds);
  /// Throws `Stuck`, naming `what`, when the condition still does not hold after that long.
  void WaitFor(std::string_view what, const std::function<bool()>& condition, float seconds = 20);

  void RunFrame() override { _runFrame(); }

 private:
  std::function<void()> _runFrame;
};
