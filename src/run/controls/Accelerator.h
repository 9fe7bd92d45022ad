#pragma once

#include "engine/Scripting.h"
#include "engine/ui/events/Handlers.h"

/// The gas pedal.
class Accelerator : public Component, public IPointerDown, public IPointerUp {
 public:
  static inline AppLocal<Ref<Accelerator>> Instance;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

  /// Both tell whether the pedal is now down: the first for the motors, the second for the sound.
  Signal<bool> OnStatePedal;
  Signal<bool> OnSpeedSound;

 protected:
  void WhenAwake() override { Instance = this; }
  void WhenStarted() override;
  void WhenDisabled() override;

 private:
  void Announce(bool pressed) const;

  /// The driver has already cheered for this hold.
  bool _emotion = false;
  /// False from the finish on.
  bool _gas = true;
};
