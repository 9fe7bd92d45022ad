#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "monkey/Dice.h"
#include "monkey/GrownUp.h"
#include "monkey/Mishaps.h"
#include "monkey/Paws.h"
#include "playtest/Hands.h"

/// Plays the whole game as a very small child would, on a device that much happens to. Now and then
/// a grown-up takes over, to see that the game can still be played from there.
class Monkey : public Object {
 public:
  /// `runFrame` runs one frame of the app. The same seed gives the same touches.
  Monkey(std::function<void()> runFrame, std::uint64_t seed);

  /// From the intro, in an app that has no scene yet; at the end, back to the menu and into a
  /// level. Throws at the first exception in the log, curtain that stays closed, or screen with no
  /// way out.
  void Play(float minutes);

  /// The frames that it has spent in each scene.
  const std::map<std::string, int>& Visits() const { return _visits; }
  int Frames() const { return _frames; }

 private:
  void RunFrame();
  void Watch();
  void Romp();
  Mood ChooseMood();
  void GetHelp();
  void HandOver();

  std::function<void()> _runFrame;
  Dice _dice;
  Hands _hands{[this] { RunFrame(); }};
  Paws _paws{_dice};
  Mishaps _mishaps{_dice};
  GrownUp _grownUp{_hands, _dice};

  std::map<std::string, int> _visits;
  std::string _scene;
  int _frames = 0;
  int _coveredFrames = 0;
  std::optional<std::string> _exception;
};
