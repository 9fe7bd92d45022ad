#pragma once

#include "engine/Scripting.h"

/// Spins its object, from a second after it first shows.
class ItemRotate : public Component {
 public:
  static void Describe(Schema<ItemRotate>& schema);

 protected:
  void WhenStarted() override { SpinUp(); }
  void EachFrame() override;

 private:
  Routine SpinUp();

  float _speed = 0;  ///< Anticlockwise degrees per second.
  bool _play = false;
};
