/*
 * Keeps the listed classes in one registry, found by C++ class or by content name.
 */
#include "engine/content/Types.h"

#include <map>
#include <typeindex>

#include "engine/core/TypeName.h"

namespace engine {

namespace {

struct Registry {
  // Owns the descriptions. `byName` points into it, which works because an `unordered_map` does
  // not move its elements when it grows.
  std::unordered_map<std::type_index, TypeInfo> byClass;
  std::map<std::string, const TypeInfo*, std::less<>> byName;
};

Registry& All() {
  static Registry registry;
  return registry;
}

}  // namespace

const TypeInfo* Types::Named(std::string_view name) {
  const auto found = All().byName.find(name);
  return found != All().byName.end() ? found->second : nullptr;
}

const TypeInfo* Types::Of(const std::type_info& type) {
  const auto found = All().byClass.find(type);
  return found != All().byClass.end() ? &found->second : nullptr;
}

void Types::Insert(const std::type_info& id, std::string name, TypeInfo type) {
  if (name.empty()) {
    name = TypeName(id);
  }
  type.name = name;
  // A class listed again keeps its first description, and the new name leads to that one. One name
  // for two classes throws.
  const TypeInfo* listed = &All().byClass.try_emplace(id, std::move(type)).first->second;
  if (All().byName.try_emplace(name, listed).first->second != listed) {
    throw std::logic_error("Two classes are listed as " + name);
  }
}

}  // namespace engine
