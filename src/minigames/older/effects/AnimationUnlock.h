#pragma once

#include "engine/Scripting.h"

/// The part of a lock that swings open.
class AnimationUnlock : public Component {
 public:
  static void Describe(Schema<AnimationUnlock>& schema);

  void Unlock();

 private:
  Vec3 _rotation;  ///< Euler angles when open.
};
