#pragma once

#include <functional>
#include <string>

#include "engine/storage/Json.h"
#include "playtest/Playthrough.h"

/// Plays every level of every world, in an app that has no scene yet, with one vehicle after the
/// other. It reports what the app holds in the main menu after the first level and after the last,
/// and hands on each moment that a level reaches.
Json PlayTour(const std::function<void()>& runFrame, PlayOptions options,
              const std::function<void(const std::string& moment)>& reached = {});
