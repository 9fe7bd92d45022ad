#pragma once

// What the header of a game class needs from the engine, under short names. A source file that
// defines a `Describe` adds "engine/content/Schema.h".

#include "engine/content/Asset.h"
#include "engine/core/AppLocal.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Maths.h"
#include "engine/core/Routine.h"
#include "engine/core/Signal.h"
#include "engine/core/Time.h"
#include "engine/core/Waits.h"

namespace engine {
class Template;
}

using namespace engine;  // NOLINT(google-global-names-in-headers): the game's own vocabulary.
