#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/graphics/AnimationClip.h"

namespace engine {

class SpriteRenderer;
class Tintable;

/// Plays a clip on its object and those below it.
class ClipAnimation : public Component {
 public:
  static void Describe(Schema<ClipAnimation>& schema);

  const Ref<AnimationClip>& Clip() const { return _clip; }

  /// Goes on from where it stands, or starts again when it has ended.
  void Play();
  /// Leaves the pose as it is.
  void Stop() { _isPlaying = false; }
  bool IsPlaying() const { return _isPlaying; }
  /// Moves to that many seconds into the clip and shows its pose, playing or not.
  void Seek(float seconds);

 protected:
  void WhenEnabled() override;
  void EachFrame() override;

 private:
  /// An object that a track moves, with the pose that it had before.
  struct Target {
    const ClipTrack* track = nullptr;
    Ref<GameObject> object;
    Ref<Tintable> tintable;
    Ref<SpriteRenderer> renderer;
    Vec2 position;
    Quat rotation;
    Vec3 scale;

    void Pose(float time) const;
  };

  std::vector<Target> FindTargets() const;

  Ref<AnimationClip> _clip;
  float _speed = 1;
  bool _playOnEnable = true;
  bool _randomPhase = false;
  bool _isPlaying = false;
  float _time = 0;
  std::vector<Target> _targets;
};

}  // namespace engine
