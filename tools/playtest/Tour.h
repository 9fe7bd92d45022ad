#pragma once

#include <functional>

#include "engine/storage/Json.h"
#include "playtest/Playthrough.h"

/// Plays every level of every world, in an app that has no scene yet, with one vehicle after the
/// other. It reports what the app holds in the main menu after the first level and after the last.
Json PlayTour(const std::function<void()>& runFrame, PlayOptions options);
