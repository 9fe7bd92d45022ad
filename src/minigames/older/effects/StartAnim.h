#pragma once

#include "engine/Scripting.h"

namespace engine {
class SkeletonAnimation;
class SpriteRenderer;
}  // namespace engine

/// Brings something into view: shows a skeleton late, starts the loops of a flower or a submarine,
/// or fades a picture in.
class StartAnim : public Component {
 public:
  static void Describe(Schema<StartAnim>& schema);

  void StartAnimationColor();

 protected:
  void WhenEnabled() override;
  void WhenStarted() override;

 private:
  void MeshStart();

  Ref<SkeletonAnimation> _skeletonAnimation;
  float _timeAnim = 0;
  Ref<SpriteRenderer> _spriteRenderer;
  bool _meshOff = false;  ///< An invisible skeleton stays so.
};
