#pragma once

/// Starts what must be there before the first scene. Once for each app, when its device is in
/// place.
void RunStartupHooks();
