/*
 * Keeps a single handler alive across scenes and turns back key presses into a signal, dropping
 * those that come too soon.
 */
#include "foundations/back/EscapeButtonClickHandler.h"

#include "engine/input/Input.h"
#include "engine/ui/events/EventSystem.h"
#include "foundations/curtains/Curtain.h"

void EscapeButtonClickHandler::WhenAwake() {
  if (_instance) {
    SetEnabled(false);
    Owner().Destroy();
    return;
  }
  _instance = this;
  Owner().KeepAcrossScenes();
}

void EscapeButtonClickHandler::EachFrame() {
  _frameCounter += Time::Delta();
  // The counter starts at zero, so a press within the first 0.6 seconds is dropped too. A dropped
  // press does not restart the wait.
  if (Input::WentDown(Key::Back) && EventSystem::Current() && !Curtain::AnyChangeUnderWay() &&
      _frameCounter > FrameDelta) {
    OnBackButtonClicked->Emit();
    _frameCounter = 0;
  }
}
