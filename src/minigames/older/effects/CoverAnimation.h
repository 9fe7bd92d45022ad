#pragma once

#include "engine/Scripting.h"

class FinisItemAnimation;
class ItemSoundController;

/// The lid that comes down on a full jar. Its parent stands 0.6 above the jar's mouth.
class CoverAnimation : public Component {
 public:
  static void Describe(Schema<CoverAnimation>& schema);

  void Animation();

 private:
  Ref<FinisItemAnimation> _animation;
  Ref<ItemSoundController> _itemSoundController;
};
