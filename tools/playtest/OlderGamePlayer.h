#pragma once

#include <functional>
#include <vector>

#include "engine/Scripting.h"
#include "engine/ui/scripted/ScriptedInput.h"

class Dragging;
class EndMission;
struct RightMove;

/// Plays a drag-and-drop mini-game by touches alone, as a child would: it also drops things in
/// empty places and offers them to the wrong target.
class OlderGamePlayer {
 public:
  /// Lets that many seconds of the game pass.
  using Wait = std::function<void(float)>;

  OlderGamePlayer(ScriptedInput& input, Wait wait) : _input(input), _wait(std::move(wait)) {}

  /// Whether such a game has started.
  static bool IsOnStage();

  /// Until the last right action. Throws when the game is stuck, or when a mistake scores.
  void Play(const std::function<void()>& afterEachMove = {});

 private:
  static Ref<EndMission> Game();
  static Ref<Collider> WrongTargetFor(const Dragging& item);

  /// The next right move, if there is one just now, and perhaps some mistakes before it.
  bool MakeMove();
  void MakeMistakes(const RightMove& move);
  void Carry(const Dragging& item, Vec2 worldPoint);

  ScriptedInput& _input;
  Wait _wait;
  int _moves = 0;
};
