/*
 * Builds a tree in two passes. Walking the description creates the objects and blank components
 * and notes each component with its node in `_unread`; `ReadFields` then fills them all. This lets
 * a field refer to anything in the tree, even to what is described further down.
 */
#include "engine/content/TreeReader.h"

#include <cctype>

#include "engine/content/Types.h"

namespace engine {

namespace {

// A capital first letter marks a component, as opposed to a property such as `tag`. `isupper`
// needs the cast, as a negative char is outside its range.
bool NamesComponent(const std::string& key) {
  return !key.empty() && std::isupper(static_cast<unsigned char>(key.front())) != 0;
}

// Reads into a vector of ones, so an axis that the codec leaves alone keeps its size.
Vec3 ReadScale(const Node& node) {
  Vec3 scale(1);
  Codec<Vec3>::Read(node, scale, nullptr);
  return scale;
}

void ReadProperty(GameObject& object, const std::string& key, const Node& value) {
  if (key == "tag") {
    object.SetTag(value.Text());
  } else if (key == "layer") {
    object.SetLayer(value.AsInt());
  } else if (key == "active") {
    object.SetActive(value.AsBool());
  } else if (key == "position") {
    object.SetLocalPosition(ReadValue<Vec3>(value));
  } else if (key == "rotation") {
    // A single number turns about z: `rotation: 90` becomes (0, 0, 90).
    object.SetLocalEulerAngles(value.IsList() ? ReadValue<Vec3>(value)
                                              : Vec3(0, 0, value.AsFloat()));
  } else if (key == "scale") {
    object.SetLocalScale(ReadScale(value));
  } else {
    value.Fail("an object has no '" + key + "'");
  }
}

}  // namespace

Pinned<GameObject> TreeReader::Read(const Node& node, const std::string& name) {
  Pinned<GameObject> root =
      GameObject::CreateDormant(node.Has("name") ? node["name"].Text() : name);
  TreeReader reader;
  reader.ReadObject(*root, node);
  reader.ReadFields();
  return root;
}

// Passes over `name`: `Read` has applied it to the root, and a child is already called by its key.
void TreeReader::ReadObject(GameObject& object, const Node& node) {
  for (const auto& [key, value] : node.Entries()) {
    if (NamesComponent(key)) {
      AddComponents(object, key, value);
    } else if (key != "children" && key != "name") {
      ReadProperty(object, key, value);
    }
  }
  AddChildren(object, node["children"]);
}

void TreeReader::AddChildren(GameObject& parent, const Node& children) {
  for (const auto& [name, child] : children.Entries()) {
    ReadObject(*GameObject::Create(name, parent), child);
  }
}

void TreeReader::AddComponents(GameObject& object, const std::string& typeName, const Node& node) {
  const TypeInfo* type = Types::Named(typeName);
  if (type == nullptr || !type->isComponent || type->create == nullptr) {
    node.Fail("unknown component '" + typeName + "'");
  }
  // Only a list that begins with a mapping means several components. Any other list, such as [1,
  // 2] or an empty one, is the value of a single component and is left to its shorthand.
  const bool several = node.IsList() && !node.Items().empty() && node.Items().front().IsMap();
  for (const Node& fields : several ? node.Items() : std::vector{node}) {
    const auto component = Pinned<Component>::Adopt(static_cast<Component*>(type->create()));
    // Must be attached by the time `ReadFields` runs, which takes the owner as the origin for
    // references.
    object.Attach(component);
    _unread.push_back({component.Get(), type, fields});
  }
}

void TreeReader::ReadFields() const {
  for (const auto& [component, type, fields] : _unread) {
    type->Read(static_cast<Object*>(component.Get()), fields, &component->Owner(), "enabled");
    if (fields.Has("enabled")) {
      component->SetEnabled(fields["enabled"].AsBool());
    }
  }
  // A separate loop, so that a check sees the fields of all components set.
  for (const auto& [component, type, fields] : _unread) {
    type->Check(static_cast<Object*>(component.Get()), fields);
  }
}

}  // namespace engine
