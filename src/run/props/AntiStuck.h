#pragma once

#include "engine/Scripting.h"

/// Marks an obstacle that is made so that no vehicle can be stranded on it. It does nothing.
class AntiStuck : public Component {};
