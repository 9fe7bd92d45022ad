/*
 * Copies a tree of objects in two passes. The first builds the dormant copy with blank components
 * and enters each original with its counterpart in a `CopyMap`; the second copies the described
 * fields and remaps references through that map. `Instantiate` places the result while it still
 * sleeps and then gives it its parent.
 */
#include "engine/content/Template.h"

#include <glm/ext/quaternion_common.hpp>

#include "engine/content/AddressParts.h"
#include "engine/content/ContentFiles.h"
#include "engine/content/TreeReader.h"
#include "engine/content/Types.h"
#include "engine/core/TypeName.h"

namespace engine {

namespace {

// Looks up the dynamic class of the component, not `Component`. A class without a listing or a way
// to create it blank stops the copy.
const TypeInfo& TypeOf(const Component& component) {
  const TypeInfo* type = Types::Of(typeid(component));
  if (type == nullptr || type->create == nullptr) {
    throw std::logic_error(TypeName(typeid(component)) + " cannot be copied: it is not listed");
  }
  return *type;
}

/// Copies the objects, and gives them blank components.
Pinned<GameObject> CopyStructure(const GameObject& original, CopyMap& map) {
  Pinned<GameObject> copy = GameObject::CreateDormant(original.Name());
  map.emplace(&original, copy.Get());
  copy->SetTag(original.Tag());
  copy->SetLayer(original.Layer());
  copy->SetActive(original.IsActiveSelf());
  copy->SetLocalPosition(original.LocalPosition());
  copy->SetLocalRotation(original.LocalRotation());
  copy->SetLocalScale(original.LocalScale());
  for (int index = 0; index < original.ComponentCount(); ++index) {
    const Component& model = original.ComponentAt(index);
    const auto blank = Pinned<Component>::Adopt(static_cast<Component*>(TypeOf(model).create()));
    copy->Attach(blank);
    blank->SetEnabled(model.IsEnabled());
    map.emplace(&model, blank.Get());
  }
  for (int index = 0; index < original.ChildCount(); ++index) {
    // The local values were copied already, so the child must keep them and not its place in the
    // world.
    CopyStructure(original.Child(index), map)->SetParent(*copy, Keep::LocalPlace);
  }
  return copy;
}

}  // namespace

Ref<Template> Template::Load(const std::string& address) {
  const std::string name(AddressParts(address).Name());
  return Make<Template>(TreeReader::Read(ContentFiles::Document(address), name));
}

Pinned<GameObject> CopyDormant(const GameObject& original) {
  CopyMap map;
  Pinned<GameObject> copy = CopyStructure(original, map);
  // Fields wait for the complete map, since a component may refer to one further down the tree.
  // The cast matters: field functions take their `void*` for an `Object*`.
  for (Component* model : original.ComponentsInTree(Search::All)) {
    TypeOf(*model).Copy(static_cast<Object*>(model), map.at(model), map);
  }
  return copy;
}

Ref<GameObject> Instantiate(const GameObject& original, const Placement& placement) {
  const Pinned<GameObject> copy = CopyDormant(original);
  const Ref<GameObject>& parent = placement.parent;
  if (placement.position) {
    copy->SetLocalPosition(parent ? parent->ToLocal(*placement.position) : *placement.position);
  }
  if (placement.rotation) {
    // Undoes the parent's rotation first: below a parent turned by 30 degrees about z, a wanted 90
    // becomes a local 60. The conjugate is the inverse for unit quaternions only.
    const Quat undoParent = parent ? glm::conjugate(parent->Rotation()) : Quat();
    copy->SetLocalRotation(undoParent * *placement.rotation);
  }
  // Comes last, so that components wake in their final place.
  copy->SetParent(parent, Keep::LocalPlace);
  return copy.Get();
}

Ref<GameObject> Instantiate(const Template& original, const Placement& placement) {
  return Instantiate(original.Root(), placement);
}

}  // namespace engine
