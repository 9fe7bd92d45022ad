/*
 * Turns the textual paths of content into live objects and components, starting from the object
 * whose component is being read. The first step of a path is `.`, `..` or a name that is searched
 * for outwards; later steps go to a parent or through `FindChild`. A lookup that finds nothing
 * gives null, which the two public functions turn into a `ContentError` at the node.
 */
#include "engine/content/References.h"

#include <fmt/core.h>

#include <deque>

#include "engine/content/Types.h"
#include "engine/core/TypeName.h"

namespace engine {

namespace {

using ObjectTest = std::function<bool(const GameObject&)>;

/// Searches the tree of `origin` level by level, then the rest of its parent's, and so on outwards.
GameObject* FindNearest(GameObject& origin, const ObjectTest& matches) {
  // The tree searched in the round before. The wider search one parent up steps over it, or its
  // objects would be tested again in each round.
  const GameObject* searched = nullptr;
  for (GameObject* top = &origin; top != nullptr; top = top->Parent().Get()) {
    for (std::deque<GameObject*> queue{top}; !queue.empty(); queue.pop_front()) {
      GameObject& object = *queue.front();
      if (&object == searched) {
        // The loop still pops it, and its children are not queued, so the whole branch is left
        // out.
        continue;
      }
      if (matches(object)) {
        return &object;
      }
      for (int index = 0; index < object.ChildCount(); ++index) {
        queue.push_back(&object.Child(index));
      }
    }
    searched = top;
  }
  return nullptr;
}

// The origin is null in a data asset, so paths there fail here. The const is cast away because the
// resolvers hand out mutable references.
GameObject& Start(const Node& node, ReadOrigin origin) {
  if (origin == nullptr) {
    node.Fail("only a component can refer to an object");
  }
  return const_cast<GameObject&>(*origin);
}

// Recurses on what stands before the last slash, so steps are taken from left to right.
// "Panel/../Icon" searches for "Panel", goes to its parent and asks that for a child "Icon".
GameObject* Follow(std::string_view path, GameObject& origin) {
  const std::size_t slash = path.rfind('/');
  if (slash != std::string_view::npos) {
    const GameObject* before = Follow(path.substr(0, slash), origin);
    const std::string_view step = path.substr(slash + 1);
    return before == nullptr ? nullptr
                             : (step == ".." ? before->Parent() : before->FindChild(step)).Get();
  }
  if (path == "." || path == "..") {
    return path == "." ? &origin : origin.Parent().Get();
  }
  return FindNearest(origin, [&](const GameObject& object) { return object.Name() == path; });
}

Component* FindOn(const GameObject& object, const std::function<bool(const Object&)>& accepts) {
  for (int index = 0; index < object.ComponentCount(); ++index) {
    if (accepts(object.ComponentAt(index))) {
      return &object.ComponentAt(index);
    }
  }
  return nullptr;
}

}  // namespace

GameObject& ResolveObject(std::string_view path, const Node& node, ReadOrigin origin) {
  GameObject* object = Follow(path, Start(node, origin));
  if (object == nullptr) {
    node.Fail(fmt::format("there is no object '{}'", path));
  }
  return *object;
}

Component& ResolveComponent(std::string_view path, const Node& node, ReadOrigin origin,
                            bool (*accepts)(const Object&), const std::type_info& wanted) {
  // Without a colon this is `npos`, and `substr(0, npos)` below is the whole path.
  const std::size_t colon = path.find(':');
  const TypeInfo* named = nullptr;
  if (colon != std::string_view::npos) {
    named = Types::Named(path.substr(colon + 1));
    if (named == nullptr) {
      node.Fail(fmt::format("unknown component '{}'", path.substr(colon + 1)));
    }
  }
  const auto fits = [&](const Object& candidate) {
    return accepts(candidate) && (named == nullptr || named->isInstance(candidate));
  };
  const auto hasOne = [&](const GameObject& object) { return FindOn(object, fits) != nullptr; };
  // ":Image" searches for the nearest object with a fitting component. "Panel:Image" settles on
  // the nearest "Panel" first and fails if that one has no fit, even when a farther "Panel" has.
  const GameObject* object = colon == 0 ? FindNearest(Start(node, origin), hasOne)
                                        : &ResolveObject(path.substr(0, colon), node, origin);
  if (object == nullptr || !hasOne(*object)) {
    node.Fail(fmt::format("'{}' leads to no {}", path, TypeName(wanted)));
  }
  return *FindOn(*object, fits);
}

}  // namespace engine
