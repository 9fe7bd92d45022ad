#pragma once

#include <string>

#include "engine/Scripting.h"

/// A part of the parental gate's popup, as in "Keys/7".
GameObject& GatePart(const std::string& path);

/// The sum that the parental gate asks for, as read from the screen.
int GateAnswer();
