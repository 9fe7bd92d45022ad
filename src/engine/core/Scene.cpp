/*
 * Hands out a scene's root objects as a fresh list of references, in the scene's own order.
 */
#include "engine/core/Scene.h"

namespace engine {

std::vector<Ref<GameObject>> Scene::Roots() const {
  std::vector<Ref<GameObject>> roots;
  roots.reserve(_roots.size());
  for (const Pinned<GameObject>& root : _roots) {
    roots.emplace_back(*root);
  }
  return roots;
}

}  // namespace engine
