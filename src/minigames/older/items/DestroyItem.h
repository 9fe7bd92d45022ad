#pragma once

#include <string>
#include <vector>

#include "engine/Scripting.h"

namespace engine {
class SkeletonAnimation;
class SpriteRenderer;
}  // namespace engine

class Dragging;
class OnAnimationItem;
class OutAnimation;

/// Takes a placed item out of the game with a small effect, and starts what follows from that.
class DestroyItem : public Component {
 public:
  static void Describe(Schema<DestroyItem>& schema);

  void Destroy();
  void DestroyWait();
  /// Hops into `_transform`, and shrinks to nothing there.
  void Destroy2();

 protected:
  void WhenAwake() override;

 private:
  std::string PictureName() const;
  void SwitchColliderOff();
  void RemoveMatchingChild();
  void PlayEffects();
  void ScaleDown();
  void GoTo();
  void GoToAndColor();
  void FadeOut();
  /// Parks the item far above the scene, looking as it did at first.
  void DestroyObj();
  Routine StartAppear();

  float _destroyTime = 0;
  float _timeWait = 0;
  float _timeWaitDestroy = 0;
  float _destroyWait = 0;
  Ref<SpriteRenderer> _spriteRenderer;
  Ref<GameObject> _transform;
  Ref<GameObject> _transformUp;
  Vec3 _vector3;  ///< The scale that it shrinks to.
  std::vector<Ref<OutAnimation>> _outAnimations;
  std::vector<Ref<SkeletonAnimation>> _skeletonAnimations;
  Ref<OnAnimationItem> _onAnimationItem;
  Ref<GameObject> _chilldren;
  bool _jumbItem = false;
  bool _appear = false;
  bool _littelAndTransparent = false;
  bool _offTransparency = false;
  bool _upAndWaite = false;

  Vec3 _scale;
  Color _transparency;
  Ref<Dragging> _dragging;
};
