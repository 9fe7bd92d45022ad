/*
 * Turns a failed content check into a std::invalid_argument that names the problem; the more
 * specific checks build their text and go through Require.
 */
#include "minigames/newer/frame/ContentRules.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/skeleton/Skeleton.h"

namespace Gameplay::Mission {

void Require(bool holds, std::string_view problem) {
  if (!holds) {
    throw std::invalid_argument(std::string(problem));
  }
}

void RequireEntries(std::string_view field, std::size_t size, std::size_t needed) {
  // The size is a minimum: 7 entries pass where 6 are needed.
  Require(size >= needed, fmt::format("{} needs {} entries, but has {}", field, needed, size));
}

void RequireAnimations(const engine::Skeleton& skeleton,
                       std::initializer_list<std::string_view> names) {
  for (const std::string_view name : names) {
    Require(skeleton.HasAnimation(name),
            fmt::format("a skeleton lacks the animation \"{}\"", name));
  }
}

}  // namespace Gameplay::Mission
