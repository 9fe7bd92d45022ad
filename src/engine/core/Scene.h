#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

/// The objects that were loaded together and end together.
class Scene : public Object {
 public:
  explicit Scene(std::string name) : _name(std::move(name)) {}

  const std::string& Name() const { return _name; }
  std::vector<Ref<GameObject>> Roots() const;

 private:
  friend class GameObject;
  friend class World;

  std::string _name;
  std::vector<Pinned<GameObject>> _roots;
};

}  // namespace engine
