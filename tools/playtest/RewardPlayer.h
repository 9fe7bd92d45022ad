#pragma once

#include <string>

#include "engine/Scripting.h"

class Hands;

/// Plays the reward panel by touches alone.
class RewardPlayer {
 public:
  explicit RewardPlayer(Hands& hands) : _hands(hands) {}

  /// From the panel's opening until the bar is done. True when a gift waits to be opened.
  bool WatchBar();
  /// Taps the gift, and waits until its pieces are on show.
  void OpenGift();
  void WaitForButtons();
  /// To the level gallery.
  void GoOn();

 private:
  static Ref<GameObject> Part(const std::string& path);
  static bool CanTap(const std::string& path);

  Hands& _hands;
};
