/*
 * Closes and opens the blinds through one shared instance, which WhenAwake stores and Instance
 * creates when it is missing.
 */
#include "foundations/curtains/ScreenTransition.h"

Ref<ScreenTransition> ScreenTransition::Instance() {
  if (!_instance) {
    CreateFrom("ScreenTransitionCanvas", "[=ScreenTransition= Controller]");
  }
  return *_instance;
}

void ScreenTransition::WhenAwake() {
  _instance = this;
  Hang(kSortingOrder);
}

Routine ScreenTransition::ShowBlinds(float duration, std::optional<Color> color) {
  _shown = true;
  BlockInput(true);
  ResetColor(color);
  co_await FadeTo(1, duration / 2);
  OnFadeOut->Emit();
  if (AutoMode) {
    // Takes the full duration, as each way halves it itself: 1 second gives 0.5 to close and 0.5
    // to open. It is not awaited, so ShowBlinds ends as the opening begins.
    HideBlinds(duration);
  }
}

Routine ScreenTransition::HideBlinds(float duration) {
  _shown = false;
  BlockInput(true);
  return Open(duration / 2);
}

void ScreenTransition::ShowBlindsRoutine(float duration, std::optional<Color> color) {
  ShowBlinds(duration, color);
}

void ScreenTransition::HideBlindsRoutine(float duration) {
  HideBlinds(duration);
}

void ScreenTransition::ForceToHide() {
  _shown = false;
  Owner().SetActive(false);
}
