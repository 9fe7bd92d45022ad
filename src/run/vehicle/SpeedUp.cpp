/*
 * Works out the wheel speed afresh at each pedal change, so presses never add up: a step speed of
 * 900 and a MaxSpeed of 500 give 1400 pressed and 900 released.
 */
#include "run/vehicle/SpeedUp.h"

#include "run/controls/Accelerator.h"
#include "run/vehicle/DriveCar.h"

namespace {

constexpr float kPedalTorque = 10000;

}  // namespace

void SpeedUp::SpeedChange(bool pressed) const {
  if (Stop) {
    return;
  }
  const int extra = pressed ? _driveCar->MaxSpeed() : 0;
  const float speed = _driveCar->SpeedAt(_driveCar->Number()) + static_cast<float>(extra);
  _driveCar->DriveWheels(speed, kPedalTorque);
}

void SpeedUp::WhenStarted() {
  _driveCar = Owner().Find<DriveCar>();
  Accelerator::Instance->OnStatePedal.Subscribe(this, &SpeedUp::SpeedChange);
}
