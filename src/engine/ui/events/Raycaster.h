#pragma once

#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

/// An object under a point of the screen, with what decides whether it is in front. Each of these
/// counts only where all before it are equal.
struct RaycastHit {
  Ref<GameObject> object;
  bool overlay = false;
  int sortingLayer = 0;
  int sortingOrder = 0;
  /// The world's z; smaller is in front.
  float z = 0;
  /// Larger is in front.
  int depth = 0;
};

/// Finds the objects of one kind that lie under a point of the screen.
class IRaycaster {
 public:
  virtual ~IRaycaster() = default;
  /// Adds to `hits`, in any order.
  virtual void Raycast(Vec2 screenPoint, std::vector<RaycastHit>& hits) = 0;
};

/// The raycasters that pointers are tested against. One that is destroyed drops out by itself.
class Raycasters {
 public:
  static void Add(const Ref<IRaycaster>& raycaster);
  static void Remove(const Ref<IRaycaster>& raycaster);

  /// Front to back.
  static std::vector<RaycastHit> All(Vec2 screenPoint);
  /// Its object is empty when nothing is there.
  static RaycastHit Front(Vec2 screenPoint);

 private:
  std::vector<Ref<IRaycaster>> _raycasters;
};

}  // namespace engine
