#pragma once

#include <vector>

#include "engine/Scripting.h"

class OnAnimationItem;

/// Takes a row of characters through their ending one after another, or swaps two objects.
class QueueAnimation : public Component {
 public:
  static void Describe(Schema<QueueAnimation>& schema);

  /// Each character cheers and leaves.
  Routine StartOut();
  /// Each object is removed, and its character shows itself and leaves.
  Routine StartDestroy();
  /// Swaps the first object for the second.
  Routine DisAndEnabBox();

 private:
  std::vector<Ref<GameObject>> _gameObjects;
  std::vector<Ref<GameObject>> _gameObjectsItems;
  std::vector<Ref<OnAnimationItem>> _onAnimationItem;
  float _startDestroy = 0;  ///< Seconds between two removals, or before the swap.
};
