#pragma once

#include <initializer_list>
#include <string>

#include "support/TestApp.h"

/// Brings the game up as the intro does: all services are there and the sound gate is open, but no
/// scene is loaded. Call it again after a `Relaunch`.
void BootGame(TestApp& app);

/// Puts empty scenes in the place of these, for tests of the way between scenes.
void UseEmptyScenes(std::initializer_list<std::string> names);
