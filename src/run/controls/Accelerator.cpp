/*
 * Turns presses of the pedal into signals for the motors and the sound, and into requests for the
 * driver's emotions. After the finish new presses are ignored.
 */
#include "run/controls/Accelerator.h"

#include <utility>

#include "run/driver/EmotionAnimations.h"
#include "run/hub/GameState.h"

void Accelerator::OnPointerDown(const PointerEvent& /*event*/) {
  if (!_gas) {
    return;
  }
  if (!std::exchange(_emotion, true)) {
    EmotionAnimations::Request(Emotion::kFun);
  }
  Announce(true);
}

void Accelerator::OnPointerUp(const PointerEvent& /*event*/) {
  _emotion = false;
  if (_gas) {
    EmotionAnimations::Request(Emotion::kStop);
  }
  // Sent even after the finish, so a pedal held across the line is still released.
  Announce(false);
}

void Accelerator::WhenStarted() {
  GameState::Instance->OnFinished.Subscribe(this, [this] { _gas = false; });
}

void Accelerator::WhenDisabled() {
  // A pedal that is hidden under the finger never hears the finger lift.
  if (std::exchange(_emotion, false)) {
    Announce(false);
  }
}

void Accelerator::Announce(bool pressed) const {
  OnStatePedal.Emit(pressed);
  OnSpeedSound.Emit(pressed);
}
