#pragma once

#include <string>
#include <vector>

#include "engine/content/TypeInfo.h"

namespace engine {

/// Builds a dormant tree of objects from its description in the content.
class TreeReader {
 public:
  /// `name` is the root's, unless the description gives one. A child is called by its key.
  static Pinned<GameObject> Read(const Node& node, const std::string& name);

 private:
  /// A component that exists, and whose fields are read once all of them do.
  struct Unread {
    Ref<Component> component;
    const TypeInfo* type;
    Node fields;
  };

  void ReadObject(GameObject& object, const Node& node);
  void AddChildren(GameObject& parent, const Node& children);
  void AddComponents(GameObject& object, const std::string& typeName, const Node& node);
  void ReadFields() const;

  std::vector<Unread> _unread;
};

}  // namespace engine
