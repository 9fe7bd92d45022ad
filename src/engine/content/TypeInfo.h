#pragma once

#include <any>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/content/Node.h"
#include "engine/core/GameObject.h"

namespace engine {

/// The object whose component is being read, from which references are looked up. Null in a data
/// asset.
using ReadOrigin = const GameObject*;

/// Each object and component of a tree that is being copied, with its copy.
using CopyMap = std::unordered_map<const Object*, Object*>;

/// In these two, `instance` is an `Object*` for objects and the record's own address for records.
struct FieldInfo {
  std::string name;
  std::function<void(void* instance, const Node&, ReadOrigin)> read;
  std::function<void(void* original, void* copy, const CopyMap&)> copy;
};

/// A method that content or a call by name can reach.
struct ActionInfo {
  std::string name;
  std::vector<const std::type_info*> parameters;
  std::function<void(Object&, std::span<const std::any>)> invoke;

  /// For a method with one parameter that content can give.
  std::any (*readArgument)(const Node&, ReadOrigin) = nullptr;
  std::any (*copyArgument)(const std::any&, const CopyMap&) = nullptr;
};

/// What a class has said about itself in its `Describe`.
struct TypeInfo {
  std::string name;
  std::vector<FieldInfo> fields;
  std::vector<ActionInfo> actions;
  std::vector<std::function<void(void* instance)>> checks;
  std::string shorthand;

  /// Null for records and abstract classes.
  Object* (*create)() = nullptr;
  bool (*isInstance)(const Object&) = nullptr;
  bool isComponent = false;

  /// Sets the fields that the mapping gives, in the order of the description. `ownKey` is one more
  /// key that the mapping may have, which the caller reads.
  void Read(void* instance, const Node& node, ReadOrigin origin,
            std::string_view ownKey = {}) const;

  /// Runs the checks; a failure is reported as standing at `node`.
  void Check(void* instance, const Node& node) const;
  void Copy(void* original, void* copy, const CopyMap& map) const;
  const ActionInfo* FindAction(std::string_view actionName) const;
};

}  // namespace engine
