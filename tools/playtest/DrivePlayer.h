#pragma once

#include <cstdint>
#include <random>

#include "playtest/Hands.h"

enum class DriveStyle {
  Idle,  ///< Touches nothing.
  Gas,   ///< Holds the pedal.
  Mash,  ///< Works the pedal and the jump button at random.
};

/// Drives from the start to the finish line.
class DrivePlayer : public Object {
 public:
  DrivePlayer(Hands& hands, DriveStyle style, std::uint64_t seed)
      : _hands(hands), _style(style), _random(seed) {}

  /// Throws `Stuck` when the vehicle stops getting on, or the track never ends.
  void Play();

 private:
  void WorkControls();
  void SetPedal(bool down);
  void CheckProgress();
  /// True about that many times a second.
  bool Happens(float timesPerSecond);

  Hands& _hands;
  DriveStyle _style;
  /// Apart from the game's own, so that the style does not change the track.
  std::mt19937_64 _random;
  bool _pedalDown = false;
  bool _finished = false;
  float _milestoneX = -kInfinity;
  double _milestoneTime = 0;
};
