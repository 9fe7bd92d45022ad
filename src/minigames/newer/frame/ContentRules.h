#pragma once

#include <cstddef>
#include <initializer_list>
#include <string_view>

namespace engine {
class Skeleton;
}

// For checks of a template while it is read. What they throw is reported with its file and line.
namespace Gameplay::Mission {

void Require(bool holds, std::string_view problem);
void RequireEntries(std::string_view field, std::size_t size, std::size_t needed);
void RequireAnimations(const engine::Skeleton& skeleton,
                       std::initializer_list<std::string_view> names);

}  // namespace Gameplay::Mission
