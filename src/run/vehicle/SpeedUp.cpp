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
  const Ref<DriveCar> car = Owner().Find<DriveCar>();
  const int extra = pressed ? car->MaxSpeed() : 0;
  car->DriveWheels(car->SpeedAt(car->Number()) + static_cast<float>(extra), kPedalTorque);
}

void SpeedUp::WhenStarted() {
  Accelerator::Instance->OnStatePedal.Subscribe(this, &SpeedUp::SpeedChange);
}
