#pragma once

#include <string>
#include <typeinfo>

namespace engine {

/// The class's name with its namespaces, joined by dots: "Kelvora.Services.AllServices".
std::string FullTypeName(const std::type_info& type);

/// The class's name alone: "AllServices".
std::string TypeName(const std::type_info& type);

}  // namespace engine
