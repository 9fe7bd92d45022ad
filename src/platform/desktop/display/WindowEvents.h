#pragma once

union SDL_Event;

namespace platform {

/// Tells the running app what happened to its window, as a phone would: the mouse is a finger,
/// Escape is the back key, and losing the focus is going to the background.
void ReportWindowEvent(const SDL_Event& event);

}  // namespace platform
