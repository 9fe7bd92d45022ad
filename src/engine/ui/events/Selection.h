#pragma once

#include "engine/core/GameObject.h"

namespace engine {

/// The one object that the keys go to, if any.
class Selection {
 public:
  static Ref<GameObject> Current();
  /// Tells the old and the new one. `object` may be empty.
  static void Set(const Ref<GameObject>& object);

 private:
  Ref<GameObject> _current;
};

}  // namespace engine
