#pragma once

#include "monkey/Dice.h"
#include "playtest/Hands.h"

/// Takes the device over in whatever state a child has left it, and proves by touches that the
/// game goes on from there. Each deed throws when it does not.
class GrownUp {
 public:
  GrownUp(Hands& hands, Dice& dice) : _hands(hands), _dice(dice) {}

  /// Answers the gate that is open. The answer is wrong when the child has begun one.
  void AnswerGate();

  /// From anywhere in a run, through its mini-game and reward.
  void FinishLevel();

  /// From any screen, by the buttons on it: a child's tablet may have no back key.
  void ReturnToMenu();

  /// From the main menu, until the vehicle drives.
  void StartLevel();

 private:
  /// One step towards the end of the level.
  void PlayOn();
  /// Taps one of the wanted things in reach; false when there is none.
  bool TapOne(const std::function<bool(const GameObject&)>& isWanted);
  /// Does `step` with a pause after it until `isDone`.
  void Repeat(std::string_view goal, float seconds, const std::function<bool()>& isDone,
              const std::function<void()>& step);

  Hands& _hands;
  Dice& _dice;
};
