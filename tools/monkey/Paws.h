#pragma once

#include <array>
#include <optional>

#include "engine/Scripting.h"
#include "monkey/Dice.h"

/// How the monkey behaves for a while.
struct Mood {
  int fingers = 1;
  float touchesPerSecond = 1;
  /// Whether it also goes for the back key and the buttons that leave a screen.
  bool restless = false;
};

/// Five fingers that tap, hold and drag at random, mostly on things that answer.
class Paws {
 public:
  static constexpr int kFingers = 5;

  explicit Paws(Dice& dice) : _dice(dice) {}

  /// Reports to the input what the fingers do in the coming frame.
  void Move(const Mood& mood);
  void LiftAll();

 private:
  /// One finger's way from landing to lifting, in pixels.
  struct Stroke {
    Vec2 from;
    Vec2 to;
    int movingFrames = 1;
    int restingFrames = 0;
    int age = 0;

    Vec2 Position() const;
  };

  void Land(int finger, const Mood& mood);
  void Continue(int finger);
  void Lift(int finger);
  std::optional<Vec2> ChooseStart(const Mood& mood);
  Stroke ChooseStroke(Vec2 from);
  Vec2 Anywhere();
  int Frames(int most);

  Dice& _dice;
  std::array<std::optional<Stroke>, kFingers> _strokes;
};
