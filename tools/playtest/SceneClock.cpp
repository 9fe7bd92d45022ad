#include "playtest/SceneClock.h"

#include <algorithm>

#include "engine/content/Scenes.h"
#include "engine/core/Workers.h"
#include "foundations/curtains/ScreenTransition.h"

SceneClock::SceneClock() {
  Scenes::LoadStarted().Subscribe(
      this, [this](const std::string& scene) { _load = Load{.scene = scene}; });
}

void SceneClock::AfterFrame() {
  if (!_load) {
    return;
  }
  // A scene wakes at the end of a frame, so it is the next one that draws it.
  if (!_load->hasWoken) {
    _load->hasWoken = Scenes::IsLoaded(_load->scene);
  } else if (Workers::Pending() == 0 && !ScreenTransition::IsShown()) {
    const std::chrono::duration<double> taken = Clock::now() - _load->began;
    _seconds[_load->scene] = std::max(_seconds[_load->scene], taken.count());
    _load.reset();
  }
}
