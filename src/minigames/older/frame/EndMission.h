#pragma once

#include <vector>

#include "engine/Scripting.h"
#include "minigames/older/items/IMiniGameRules.h"

class AnimationPersons;
class FlightAnimation;
class MoveOut;
class StartingPoint;

/// Runs a drag-and-drop mini-game: starts it when enabled, counts what the child does right, calls
/// the waves of items and, at the end, records the mission and ends the run.
class EndMission : public Component, public IMiniGameRules {
 public:
  static void Describe(Schema<EndMission>& schema);

  /// Starts the game after that many seconds.
  void StartEndMission(int time) { StartEndMissionCor(time); }

  /// Counts one correct action: now, or after that many seconds.
  void Add();
  void InvokeAdd(int time);

  /// Nothing is left to do, although the ending may still play.
  bool IsWon() const { return _purpose > 0 && Score >= _purpose; }
  bool IsPlayedByTapping() const override { return IsClickGame; }

  int Score = 0;
  bool IsClickGame = false;

 protected:
  void WhenEnabled() override;

 private:
  static constexpr int kUsualPause = 1000;
  static constexpr int kUsualEndPause = 1500;

  Routine StartEndMissionCor(int time);
  bool IsWaveDue() const;
  Routine EndSequence();

  int _purpose = 0;         ///< The score that ends the game.
  int _iteration = 0;       ///< Items in a wave.
  int _time = kUsualPause;  ///< Milliseconds before the characters leave, and before `_moveOuts`.
  Ref<FlightAnimation> _flightAnimation;
  Ref<AnimationPersons> _animationPersons;
  std::vector<Ref<MoveOut>> _moveOuts;
  Ref<StartingPoint> _startingPoint;
  bool _twoIteration = false;  ///< A second wave of three follows the first by itself.
  std::vector<Ref<GameObject>> _items;
  int _timeEnd = kUsualEndPause;  ///< Milliseconds between the record and the end of the run.
};
