#pragma once

#include <vector>

#include "engine/Scripting.h"

/// The objects that make up one piece of a card, or its base picture.
struct SpriteStage {
  static void Describe(Schema<SpriteStage>& schema);

  void Enable() const;

  /// Waits for the flying piece, and then fades them in. It stops with `card`.
  static Routine EnableAnim(Component& card, SpriteStage stage);

  std::vector<Ref<GameObject>> Sprites;
};
