#pragma once

#include "engine/Scripting.h"
#include "monkey/Dice.h"

/// What happens to a device in a child's hands: other apps come to the front, the screen changes
/// its shape, frames stall and the connection drops.
class Mishaps {
 public:
  explicit Mishaps(Dice& dice);

  /// Called before every frame; mostly nothing happens.
  void Befall();
  /// Gives the screen its first shape again.
  void RestoreScreen() const;

 private:
  bool Every(float seconds);
  void LoseFocus();
  void Resize();
  void ChangeConnection();

  Dice& _dice;
  ScreenShape _firstShape;
  bool _hasNetwork;
};
