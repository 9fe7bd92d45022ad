#pragma once

#include "engine/Scripting.h"

namespace engine {
class SpriteRenderer;
}

class ItemSoundController;

/// Fades in a bubble, or the cream on a cake, and then brings on what comes next.
class AnimationBubble : public Component {
 public:
  static void Describe(Schema<AnimationBubble>& schema);

  /// Fades in after a while, and then shows `_gameObject`.
  void StartCor() { AnimationBubbles(); }
  /// Fades in at once, and then sends `_gameObject` to the cake.
  void AnimationCream();
  void EnableOBj() { _gameObject->SetActive(true); }

 protected:
  void WhenStarted() override;

 private:
  Routine AnimationBubbles();

  Ref<SpriteRenderer> _spriteRenderer;
  float _destroyTime = 0;  ///< Seconds of the fade.
  float _timeAnim = 0;     ///< Seconds before the bubble begins.
  Ref<GameObject> _gameObject;
  Ref<ItemSoundController> _itemSoundController;
  bool _start = false;
};
