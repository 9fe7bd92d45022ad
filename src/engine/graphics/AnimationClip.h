#pragma once

#include <map>
#include <string>

#include "engine/content/Asset.h"
#include "engine/graphics/Curve.h"
#include "engine/graphics/Gradient.h"
#include "engine/graphics/Sprite.h"

namespace engine {

/// The keys of one object. Movement, turn and scale apply on top of the pose that it rests in.
struct ClipTrack {
  Keyed<Vec2> move;
  Curve rotate;  ///< Anticlockwise degrees.
  Keyed<Vec2> scale;
  Gradient color;
  Curve alpha;
  Keyed<Ref<Sprite>> sprite;

  float EndTime() const;
};

/// Keyed changes to an object and those below it: the cheap way to bob, sway, spin or blink.
class AnimationClip : public Asset {
 public:
  static Ref<AnimationClip> Load(const std::string& address);

  /// Seconds.
  float Length() const { return _length; }
  bool Loops() const { return _loops; }
  /// By the path to the object; the animated object itself has the empty path.
  const std::map<std::string, ClipTrack>& Tracks() const { return _tracks; }

 private:
  std::map<std::string, ClipTrack> _tracks;
  float _length = 0;
  bool _loops = true;
};

}  // namespace engine
