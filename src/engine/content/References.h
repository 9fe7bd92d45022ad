#pragma once

#include <functional>
#include <string_view>
#include <typeinfo>

#include "engine/content/TypeInfo.h"

// Looks up the paths by which content refers to objects and components. A path that leads nowhere
// is reported as standing at `node`.
namespace engine {

GameObject& ResolveObject(std::string_view path, const Node& node, ReadOrigin origin);

/// "Panel", "Panel:Image" or ":Image". The component must be accepted; `wanted` is for the message.
Component& ResolveComponent(std::string_view path, const Node& node, ReadOrigin origin,
                            bool (*accepts)(const Object&), const std::type_info& wanted);

}  // namespace engine
