#pragma once

#include "engine/Scripting.h"

class DriveCar;

/// Gives the `DriveCar` beside it its extra speed while the pedal is held.
class SpeedUp : public Component {
 public:
  void SpeedChange(bool pressed) const;

  /// The pedal is ignored.
  bool Stop = false;

 protected:
  void WhenStarted() override;

 private:
  Ref<DriveCar> _driveCar;
};
