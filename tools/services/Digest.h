#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>

namespace servers {

/// Clients only compare these, so any digest will do for an "md5" or a "crc".
inline std::string Digest(const std::string& bytes) {
  return fmt::format("{:016x}", std::hash<std::string>()(bytes));
}

}  // namespace servers
