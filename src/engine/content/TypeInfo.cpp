/*
 * Applies what a class has described about itself to an instance. One list of fields drives both
 * reading and copying; an entry may lack either function, and the loops skip it then.
 */
#include "engine/content/TypeInfo.h"

#include <fmt/core.h>

#include <algorithm>

namespace engine {

void TypeInfo::Read(void* instance, const Node& node, ReadOrigin origin,
                    std::string_view ownKey) const {
  // With the shorthand "color", a bare `red` is read as `{color: red}`. The wrapped value is a
  // mapping, so this recurses once.
  if (!node.IsMap() && !node.IsNull() && !shorthand.empty()) {
    Read(instance, node.WithEntries({{shorthand, node}}), origin);
    return;
  }
  // All keys are compared before a field is set, so an unknown one leaves the instance unchanged.
  for (const auto& [key, value] : node.Entries()) {
    if (key != ownKey && std::ranges::find(fields, key, &FieldInfo::name) == fields.end()) {
      value.Fail(fmt::format("{} has no field '{}'", name.empty() ? "this record" : name, key));
    }
  }
  for (const FieldInfo& field : fields) {
    if (field.read && node.Has(field.name)) {
      field.read(instance, node[field.name], origin);
    }
  }
}

void TypeInfo::Check(void* instance, const Node& node) const {
  for (const auto& check : checks) {
    try {
      check(instance);
    } catch (const std::exception& error) {
      node.Fail(error.what());
    }
  }
}

// For a record, both pointers may be the same; then only its references are remapped.
void TypeInfo::Copy(void* original, void* copy, const CopyMap& map) const {
  for (const FieldInfo& field : fields) {
    if (field.copy) {
      field.copy(original, copy, map);
    }
  }
}

const ActionInfo* TypeInfo::FindAction(std::string_view actionName) const {
  const auto found = std::ranges::find(actions, actionName, &ActionInfo::name);
  return found != actions.end() ? &*found : nullptr;
}

}  // namespace engine
