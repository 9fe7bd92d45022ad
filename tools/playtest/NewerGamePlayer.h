#pragma once

#include <functional>

#include "engine/Scripting.h"
#include "engine/ui/scripted/ScriptedInput.h"

namespace Gameplay::Mission {
class Item;
}

/// Plays a mini-game of three picks by touches alone, as a child would: before each right pick it
/// makes a wrong one, and it drops dragged things in empty places.
class NewerGamePlayer {
 public:
  /// Lets that many seconds of the game pass.
  using Wait = std::function<void(float)>;

  NewerGamePlayer(ScriptedInput& input, Wait wait) : _input(input), _wait(std::move(wait)) {}

  /// Whether such a game is in the scene.
  static bool IsOnStage();

  /// Until the last reward is over. Throws when the game is stuck, or when a mistake scores.
  void Play(const std::function<void()>& afterEachPick = {});

 private:
  using Item = Gameplay::Mission::Item;

  void WaitUntil(const std::function<bool()>& condition, std::string_view what);
  void MakeMistakes(const Item& wanted);
  void Pick(const Item& wanted);
  void Carry(const Item& item, Vec2 worldPoint);

  ScriptedInput& _input;
  Wait _wait;
};
