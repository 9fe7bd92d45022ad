#pragma once

#include "engine/Scripting.h"

/// The part of a lock that swings open.
class AnimationUnlock : public Component {
 public:
  static void Describe(Schema<AnimationUnlock>& schema);

  void Unlock();

 private:
  static constexpr float _timeUnlock = 0.4F;  ///< Seconds of the swing.

  Vec3 _rotation;  ///< Euler angles when open.
};
