#pragma once

#include "foundations/curtains/Curtain.h"

/// The blinds, which hide the screen while slow work goes on behind them. Durations are seconds of
/// game time for closing and opening together, so each takes half.
class ScreenTransition : public Curtain {
 public:
  static constexpr int kSortingOrder = 30000;

  /// Whether they open again by themselves as soon as they have closed.
  static inline AppLocal<bool> AutoMode{true};

  /// Fires when they have closed.
  static inline AppLocal<Signal<>> OnFadeOut;

  /// Creates them on first use.
  static Ref<ScreenTransition> Instance();
  static void SetMode(bool automatic) { AutoMode = automatic; }

  /// From `ShowBlinds` until `HideBlinds`.
  static bool IsShown() { return _instance && _instance->_shown; }

  Routine ShowBlinds(float duration, std::optional<Color> color = {});
  Routine HideBlinds(float duration);

  /// The same, for callers that do not wait.
  void ShowBlindsRoutine(float duration, std::optional<Color> color = {});
  void HideBlindsRoutine(float duration);

  /// Whether they block input.
  void SetEnabled(bool enabled) const { BlockInput(enabled); }
  void ForceToHide();
  Ref<Image> ImageForTransition() const { return Picture(); }

 protected:
  void WhenAwake() override;

 private:
  static inline AppLocal<Ref<ScreenTransition>> _instance;

  bool _shown = false;
};
