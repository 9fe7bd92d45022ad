#pragma once

#include <string>

namespace platform {

/// A new random GUID as 36 characters of lower-case hexadecimal digits and hyphens. It comes from
/// the system's entropy, so it neither repeats with the game's seed nor disturbs its generator.
std::string NewGuid();

}  // namespace platform
