/*
 * Turns the compiler's type names into readable dotted ones; TypeName shortens what FullTypeName
 * returns.
 */
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string FullTypeName(const std::type_info& type) {
  // The demangler allocates with malloc, hence free; on failure it returns null and the raw name
  // serves.
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  std::string name = demangled ? demangled.get() : type.name();
  for (std::size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at)) {
    name.replace(at, 2, ".");
  }
  return name;
}

std::string TypeName(const std::type_info& type) {
  const std::string name = FullTypeName(type);
  // Searching back from the first '<' ignores dots in template arguments: "a.B<c.D>" gives
  // "B<c.D>". Without any dot, npos + 1 wraps to 0 and the whole name stays.
  return name.substr(name.rfind('.', name.find('<')) + 1);
}

}  // namespace engine
