#pragma once

#include "engine/Scripting.h"

class CoverAnimation;
class FinisItemAnimation;
class ItemSoundController;

/// A sweet that falls into its jar and bounces once. The last one closes the lid.
class AnimationCandy : public Component {
 public:
  static void Describe(Schema<AnimationCandy>& schema);

  void AnimStart();

 private:
  void EndFilling();

  Ref<FinisItemAnimation> _animation;
  Ref<CoverAnimation> _animationCover;
  Ref<GameObject> _goPoint;
  Ref<ItemSoundController> _itemSoundController;
};
