#pragma once

#include <any>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"

// Calls the actions that components describe.
namespace engine {

/// After that many seconds of game time, active or not, unless the component is destroyed by then.
/// Throws at once when it has no such action.
void CallLater(Component& component, std::string_view action, float seconds);

/// Drops the component's calls that are still waiting.
void CancelCalls(Component& component);

/// Calls the action on each of the object's components that has it; false when none has.
bool CallOnAll(GameObject& object, std::string_view action, const std::any& argument = {});

}  // namespace engine
