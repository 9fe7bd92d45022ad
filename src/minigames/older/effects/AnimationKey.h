#pragma once

#include <vector>

#include "engine/Scripting.h"

class AnimationUnlock;
class ItemSoundController;

/// A key that turns one way and the other, and so opens its lock.
class AnimationKey : public Component {
 public:
  static void Describe(Schema<AnimationKey>& schema);

  void OpenKey();

 private:
  static constexpr float _timeUnlock = 1;  ///< Seconds of each turn.

  Ref<AnimationUnlock> _gameObject;
  std::vector<Vec3> _vector3s;  ///< The two turns, as Euler angles.
  Ref<ItemSoundController> _itemSoundController;
};
