#pragma once

#include <optional>

#include "engine/content/Asset.h"
#include "engine/core/GameObject.h"

namespace engine {

/// A tree of objects from the content, kept asleep to be copied.
class Template : public Asset {
 public:
  static Ref<Template> Load(const std::string& address);

  explicit Template(Pinned<GameObject> root) : _root(std::move(root)) {}

  /// For reading its components' settings.
  GameObject& Root() const { return *_root; }

 private:
  Pinned<GameObject> _root;
};

/// Where a copy goes before it wakes. What is not given stays as in the original, locally.
struct Placement {
  Ref<GameObject> parent = nullptr;             ///< Empty: a root of the active scene.
  std::optional<Vec3> position = std::nullopt;  ///< In the world.
  std::optional<Quat> rotation = std::nullopt;  ///< In the world.
};

/// Copies an object with all below it, through the fields that its components describe. References
/// within the tree follow the copy. Its components have woken when this returns.
Ref<GameObject> Instantiate(const GameObject& original, const Placement& placement = {});
Ref<GameObject> Instantiate(const Template& original, const Placement& placement = {});

/// The same copy, in no scene and asleep.
Pinned<GameObject> CopyDormant(const GameObject& original);

}  // namespace engine
